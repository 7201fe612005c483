#include "ui/frame/qt_texts.h"

#include "data/core/text_helpers.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace frame {

namespace {

std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

void UseQtTextsOfLanguage()
{
    ForgetQtTexts();
    auto translator = std::make_unique<QTranslator>();
    // The locale's languages from the most to the least precise: Portuguese finds the
    // Brazilian file, which is the one Qt ships.
    if (!translator->load(core::InterfaceLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
}

void ForgetQtTexts()
{
    if (!installed()) return;
    QCoreApplication::removeTranslator(installed().get());
    installed().reset();
}

} // namespace frame
