/*
 * Edits a recipe as formatted text: a text box, a toolbar and a status bar work on one
 * QTextDocument. A toolbar click goes through dispatch to a command that changes the document or
 * the box, and the signals of both then refresh the enabled buttons, the pressed formats and the
 * position shown. RTF enters through readRecipe and leaves through writeRtf, be it the work file,
 * a file the user names or the TextRTF text. Flags such as mBold cache the format of the
 * selection; SetButtons recomputes them, and the toggle commands start from them.
 */
#include "windows/pairing/editor/ms_editor.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "data/pairing/pairing_data.h"
#include "ui/controls/file_dialog.h"
#include "ui/controls/keyboard_locks.h"
#include "ui/frame/frame.h"
#include "ui/messages/message_box.h"
#include "ui/pairing/recipe_print.h"
#include "ui/pairing/rtf_codec.h"
#include "ui/printing/printer.h"
#include "windows/pairing/editor/replace_window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFontDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace pairing {

namespace {

// A picture or a file larger than this is not read.
constexpr qint64 kMaxInsertedBytes = 32 * 1024 * 1024;
// The limit holds for width and height separately. At four bytes a pixel, a picture of 8192 by
// 8192 takes 256 MiB once decoded, however small its file is.
constexpr int kMaxPictureSide = 8192;

// The text box: each key typed is a step of its own in the undo history, as every other
// change is.
class RichBox : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // The key is passed on before the Insert branch can return, so that no key press is left
        // out.
        frame::noteLockKey(e->key());
        // Insert alone switches between inserting and overwriting.
        if (e->key() == Qt::Key_Insert && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The keypad flag is masked out of the test, so Insert on the numeric keypad switches
            // as well, while Shift+Insert and Ctrl+Insert go on to QTextEdit.
            setOverwriteMode(!overwriteMode());
            return;
        }
        QTextCursor c = textCursor();
        // One key can cause several changes, such as removing the selection and inserting a
        // character; the block joins them for undo.
        c.beginEditBlock();
        QTextEdit::keyPressEvent(e);
        c.endEditBlock();
    }
    // Composed characters arrive here and not in keyPressEvent, so they need the same grouping.
    void inputMethodEvent(QInputMethodEvent *e) override
    {
        QTextCursor c = textCursor();
        c.beginEditBlock();
        QTextEdit::inputMethodEvent(e);
        c.endEditBlock();
    }
    // What is pasted or dropped goes in as plain characters.
    void insertFromMimeData(const QMimeData *source) override
    {
        // Data without text, such as a bare picture, is ignored. The text takes the format at the
        // caret and replaces a selection.
        if (source->hasText()) textCursor().insertText(source->text());
    }
};

// One entry of the toolbar. An entry with a key needs at least one of the two picture names, as
// buttonIcon builds its path from them.
struct ButtonSpec
{
    const char *key; // nullptr: a separator
    // The resource name of the tool tip, looked up through ResString.
    const char *tip;
    // Given to the action as its text just as it stands, without a lookup.
    const char *builtIn;
    // The picture: the desktop's icon of that name, or the program's own of that name where
    // the theme has none. The letters of a language have no name in themes: the program's
    // own picture of the name `own` alone.
    const char *themed = nullptr;
    const char *own = nullptr;
};

// The order here is the order on the toolbar, and an empty entry leaves its key null. Variants of
// one command, such as Bold, Gras and Negrita, are all created; buildToolbar then shows the one
// that belongs to the language.
const ButtonSpec kButtons[] = {
    {"New", "MSEdit1422tip", "New", "document-new"},
    {"Save", "MSEdit1424tip", "Save", "document-save"},
    {"Open", "MSEdit0566tip", "Open a file", "document-open"},
    {"InsertPicture", "MSEdit2910tip", "Insert Picture", "insert-image"},
    {"InsertText", "MSEdit2912tip", "Insert Text file", "insert-text"},
    {"InsertObject", "MSEdit2914tip", "Insert an object", "insert-object"},
    {"Print", "MSEdit2916tip", "Print WYSIWYG", "document-print"},
    {},
    {"Cut", "MSEdit1426tip", "Cut", "edit-cut"},
    {"Copy", "MSEdit1428tip", "Copy", "edit-copy"},
    {"Paste", "MSEdit1430tip", "Paste", "edit-paste"},
    {"Replace", "MSEdit2918tip", "Find And Replace", "edit-find-replace"},
    {},
    {"Undo", "MSEdit1432tip", "Undo", "edit-undo"},
    {"Redo", "MSEdit1434tip", "Redo", "edit-redo"},
    {},
    {"Bold", "MSEdit1436tip", "Bold", "format-text-bold"},
    {"Gras", "MSEdit1436tip", "Gras", nullptr, "format-text-bold-g"},
    {"Negrita", "MSEdit1436tip", "Negrita", nullptr, "format-text-bold-n"},
    {"Italic", "MSEdit1438tip", "Italic", "format-text-italic"},
    {"Cursiva", "MSEdit1438tip", "Cursiva", nullptr, "format-text-italic-c"},
    {"Underline", "MSEdit1440tip", "Underline", "format-text-underline"},
    {"Souligne", "MSEdit1440tip", "Souligne", nullptr, "format-text-underline-s"},
    {"StrikeThru", "MSEdit1442tip", "StrikeThru", "format-text-strikethrough"},
    {},
    {"Color", "MSEdit1444tip", "Font Color", "format-text-color"},
    {"Font", "MSEdit1446tip", "Font type and Size", "preferences-desktop-font"},
    {"Back", "MSEdit1448tip", "Back", "format-fill-color"},
    {"Fond", "MSEdit2920tip", "Fond", "format-fill-color"},
    {"Fondo", "MSEdit2920tip", "Fondo", "format-fill-color"},
    {},
    {"Left", "MSEdit1450tip", "Align Left", "format-justify-left"},
    {"Center", "MSEdit1452tip", "Center", "format-justify-center"},
    {"Right", "MSEdit1454tip", "Align Right", "format-justify-right"},
    {},
    {"DecreaseIndent", "MSEdit1456tip", "Decrease Indent", "format-indent-less"},
    {"IncreaseIndent", "MSEdit1458tip", "Increase Indent", "format-indent-more"},
};

// For "New" this is the theme's document-new, with :/icons/document-new.png as the fallback. For
// "Gras", which has no themed name, it is :/icons/format-text-bold-g.png alone.
QIcon buttonIcon(const ButtonSpec &b)
{
    const QIcon own(QStringLiteral(":/icons/%1.png").arg(QLatin1String(b.own ? b.own : b.themed)));
    return b.themed ? QIcon::fromTheme(QLatin1String(b.themed), own) : own;
}

// The members of the format groups that show in a language: bold, italic, underline and
// background.
std::array<const char *, 4> groupKeys(const QString &lang)
{
    // The order of the four keys is fixed: buildToolbar reads them by index, and each must be a
    // key of kButtons.
    if (lang == QLatin1String("French")) return {"Gras", "Italic", "Souligne", "Fond"};
    if (lang == QLatin1String("Spanish") || lang == QLatin1String("Catalan"))
        return {"Negrita", "Cursiva", "Souligne", "Fondo"};
    if (lang == QLatin1String("Portuguese")) return {"Negrita", "Italic", "Souligne", "Fondo"};
    if (lang == QLatin1String("Italian")) return {"Gras", "Cursiva", "Souligne", "Fondo"};
    if (lang == QLatin1String("Dutch")) return {"Bold", "Cursiva", "Souligne", "Back"};
    // Any language name not tested above takes the English keys.
    return {"Bold", "Italic", "Underline", "Back"};
}

// Whether every character of the selection (or the format at the caret) has the property.
bool wholeSelection(const QTextCursor &cursor, const std::function<bool(const QTextCharFormat &)> &has)
{
    // Without a selection the question is put once, for the format at the caret.
    if (!cursor.hasSelection()) return has(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument *doc = cursor.document();
    // The end is exclusive: a paragraph that starts exactly where the selection ends is not
    // visited.
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Fragments outside the selection do not count. For a selection from 5 to 8, a
            // fragment at 0 of length 5 ends at 5 and is skipped.
            if (f.position() + f.length() <= start || f.position() >= end) continue;
            if (!has(f.charFormat())) return false;
        }
    }
    // Also the answer when the selection holds no fragment at all, for instance a lone paragraph
    // break; the predicate has then never been called.
    return true;
}

qint32 colorRef(const QColor &c)
{
    return frame::Frame::toColorRef(c);
}

} // namespace

msEditor2::msEditor2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("msEditor21"));
    msEdit = new RichBox(this);
    msEdit->setObjectName(QStringLiteral("msEdit"));
    msEdit->setAcceptRichText(false);
    buildToolbar();
    buildStatusBar();
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(tlbar);
    all->addWidget(msEdit, 1);
    all->addWidget(StatusBar1);

    // The initial format: Tahoma 10, black, the background of the settings.
    msEdit->document()->setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    // The default font serves characters without a font of their own, while this format puts the
    // same font on the text that is typed.
    QTextCharFormat initial;
    initial.setFontFamilies(QStringList{QStringLiteral("Tahoma")});
    initial.setFontPointSize(10);
    msEdit->setCurrentCharFormat(initial);
    // The colour of the settings, by its leading number (none: 0).
    const double background = core::ValOf(core::EditBgColor);
    // A number outside the 24-bit colour range becomes 0, which also keeps the cast within qint32.
    setBackColor(background >= 0 && background <= 0xFFFFFF ? qint32(background) : 0);
    setBorderStyle(1);
    enable({"Cut", "Copy", "Print", "Undo", "Redo", "Paste", "Save"}, false);

    connect(msEdit->document(), &QTextDocument::contentsChanged, this, [this] { onChange(); });
    connect(msEdit, &QTextEdit::cursorPositionChanged, this, [this] { SetButtons(); });
    connect(msEdit, &QTextEdit::selectionChanged, this, [this] { SetButtons(); });
    connect(msEdit, &QTextEdit::copyAvailable, this, [this](bool yes) { enable({"Cut", "Copy"}, yes); });
    Timer1 = new QTimer(this);
    // The tick picks up what no signal reports here: a lock key pressed in another window, or
    // lines that wrap differently after a resize.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        msShowPosition();
        msShowKeys();
    });
    Timer1->start();
    // The filter lets msShowKeys run as soon as a key is released in the box, ahead of the next
    // tick.
    msEdit->installEventFilter(this);
    msShowKeys();

    // The recipe in hand. A work file that cannot be read leaves the text empty.
    QByteArray recipe;
    core::IgnoreErrors([&recipe] { recipe = db::readWorkFile(db::recetteRtfPath()); });
    readRecipe(recipe, *msEdit->document());
    // The recipe counts as unsaved from the start, so SaveNow offers to write it even if nothing
    // was changed.
    mSaved = false;
}

// Creates one action for each entry of kButtons and keeps it in buttons_ under its key, through
// which enable, press and dispatch reach it later.
void msEditor2::buildToolbar()
{
    tlbar = new QToolBar(this);
    tlbar->setObjectName(QStringLiteral("tlbar"));
    // Small pictures, so that every button shows at the window's default size.
    tlbar->setIconSize(QSize(16, 16));
    tlbar->setMovable(false);
    const auto keys = groupKeys(core::LangName);
    boldKey_ = QLatin1String(keys[0]);
    italicKey_ = QLatin1String(keys[1]);
    underlineKey_ = QLatin1String(keys[2]);
    backKey_ = QLatin1String(keys[3]);
    // Each group stands at the index its key has in groupKeys; the loop over g below relies on
    // that match.
    static const QStringList groups[] = {{"Bold", "Gras", "Negrita"},
                                         {"Italic", "Cursiva"},
                                         {"Underline", "Souligne"},
                                         {"Back", "Fond", "Fondo"}};
    for (const ButtonSpec &b : kButtons) {
        if (!b.key) {
            tlbar->addSeparator();
            continue;
        }
        const QString key = QLatin1String(b.key);
        QAction *a = tlbar->addAction(buttonIcon(b), QLatin1String(b.builtIn));
        a->setObjectName(key);
        const QString tip = core::ResString(QLatin1String(b.tip));
        a->setToolTip(tip);
        buttons_.insert(key, a);
        // The key is captured by value, because the loop's own string is gone by the time of a
        // click.
        connect(a, &QAction::triggered, this, [this, key] { dispatch(key); });
        for (int g = 0; g < 4; ++g) {
            // In French keys[0] is "Gras", so of the first group Gras stays visible while Bold and
            // Negrita are hidden. A key that belongs to no group is left visible.
            if (groups[g].contains(key)) a->setVisible(key == QLatin1String(keys[std::size_t(g)]));
        }
    }
    // The system has no embedded objects to offer.
    buttons_.value(QStringLiteral("InsertObject"))->setVisible(false);
    // Of the format variants, only those of the current language become checkable. dispatch uses
    // that property to tell toggle buttons from plain ones.
    for (const QString &key : {boldKey_, italicKey_, underlineKey_, QStringLiteral("StrikeThru"),
                               QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")})
        buttons_.value(key)->setCheckable(true);
}

// Builds nine labels. Numbers 2, 4 and 6 receive line, column and total from msShowPosition, and 7
// to 9 are greyed or lit by msShowKeys.
void msEditor2::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Index 0 is a filler in both tables, so that an index equals the panel's number.
    static const char *const fixed[] = {nullptr, "Ln ",   nullptr, "Col",  nullptr,
                                        "Tot",   nullptr, "INS",   "CAPS", "NUM"};
    static const int widths[] = {0, 300, 600, 300, 600, 400, 600, 600, 600, 600};
    for (int i = 1; i <= 9; ++i) {
        auto *l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        if (fixed[i]) l->setText(QLatin1String(fixed[i]));
        // A table width of 600 gives 600 / 15 = 40 pixels.
        l->setMinimumWidth(widths[i] / 15);
        // Panel 6 alone has a stretch factor and takes the spare width.
        StatusBar1->addWidget(l, i == 6 ? 1 : 0);
        Panels[i] = l;
    }
}

// Runs the command of a toolbar button. The setChecked call below does not emit triggered, so it
// cannot start the command a second time.
void msEditor2::dispatch(const QString &key)
{
    // What a toggle button's own click did to its pressed state is the command's to set.
    if (QAction *a = buttons_.value(key); a && a->isCheckable()) a->setChecked(!a->isChecked());
    // Built once, on the first click. The language variants of a command share one method, so Gras
    // and Negrita both run msBold.
    static const QHash<QString, void (msEditor2::*)()> commands = {
        {QStringLiteral("Save"), &msEditor2::SaveNow},
        {QStringLiteral("New"), &msEditor2::msNew},
        {QStringLiteral("Open"), &msEditor2::msOpen},
        {QStringLiteral("Print"), &msEditor2::msPrint},
        {QStringLiteral("Cut"), &msEditor2::msCut},
        {QStringLiteral("Copy"), &msEditor2::msCopy},
        {QStringLiteral("Paste"), &msEditor2::msPaste},
        {QStringLiteral("Undo"), &msEditor2::msUndo},
        {QStringLiteral("Redo"), &msEditor2::msRedo},
        {QStringLiteral("Color"), &msEditor2::msTextColor},
        {QStringLiteral("Font"), &msEditor2::msFontDialog},
        {QStringLiteral("StrikeThru"), &msEditor2::msStrikeThru},
        {QStringLiteral("Underline"), &msEditor2::msUnderline},
        {QStringLiteral("Souligne"), &msEditor2::msUnderline},
        {QStringLiteral("Italic"), &msEditor2::msItalic},
        {QStringLiteral("Cursiva"), &msEditor2::msItalic},
        {QStringLiteral("Bold"), &msEditor2::msBold},
        {QStringLiteral("Gras"), &msEditor2::msBold},
        {QStringLiteral("Negrita"), &msEditor2::msBold},
        {QStringLiteral("Left"), &msEditor2::msAlignLeft},
        {QStringLiteral("Center"), &msEditor2::msAlignCenter},
        {QStringLiteral("Right"), &msEditor2::msAlignRight},
        {QStringLiteral("IncreaseIndent"), &msEditor2::msIndentMore},
        {QStringLiteral("DecreaseIndent"), &msEditor2::msIndentLess},
        {QStringLiteral("Back"), &msEditor2::msBackground},
        {QStringLiteral("Fond"), &msEditor2::msBackground},
        {QStringLiteral("Fondo"), &msEditor2::msBackground},
        {QStringLiteral("Replace"), &msEditor2::FindReplaceDialog},
    };
    // These two commands take a file name by reference and so do not fit the table. The empty name
    // makes them ask the user for a file. A key found in neither place, such as InsertObject, does
    // nothing.
    if (key == QLatin1String("InsertPicture")) {
        QString name;
        InsertPicture(name);
    } else if (key == QLatin1String("InsertText")) {
        QString name;
        InsertFile(name);
    } else if (const auto command = commands.value(key)) {
        (this->*command)();
    }
}

// Sets several buttons to one state; a key without a button is passed over.
void msEditor2::enable(std::initializer_list<const char *> keys, bool on)
{
    for (const char *k : keys) {
        if (QAction *a = buttons_.value(QLatin1String(k))) a->setEnabled(on);
    }
}

// Shows a toggle button pressed or raised without running its command, since setChecked does not
// emit triggered.
void msEditor2::press(const QString &key, bool down)
{
    if (QAction *a = buttons_.value(key)) a->setChecked(down);
}

// Runs on each change of the document, a change of format included. Redo is left as it is; msUndo
// is what enables it after an undo.
void msEditor2::onChange()
{
    mSaved = false;
    enable({"Save", "Print", "Undo"}, true);
    msShowPosition();
}

// Writes the same RTF as SaveNow, but to the recipe's work file, and leaves mSaved untouched.
void msEditor2::saveWorkFile()
{
    writeRecipeWorkFile(writeRtf(*msEdit->document()));
}

QString msEditor2::TextRTF() const
{
    // Each byte becomes the character of the same number, so the conversion loses nothing.
    return QString::fromLatin1(writeRtf(*msEdit->document()));
}

void msEditor2::setTextRTF(const QString &rtf)
{
    readRecipe(rtf.toUtf8(), *msEdit->document());
}

// ---- the format of the selection ----------------------------------------------------------

void msEditor2::SetButtons()
{
    const QTextCursor c = msEdit->textCursor();
    // Weights from DemiBold upward count as bold. msFontDialog uses the same threshold, so the
    // button and the dialog agree.
    mBold = wholeSelection(c, [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::DemiBold; });
    mItalic = wholeSelection(c, [](const QTextCharFormat &f) { return f.fontItalic(); });
    mUnderline = wholeSelection(c, [](const QTextCharFormat &f) { return f.fontUnderline(); });
    mStrikeThru = wholeSelection(c, [](const QTextCharFormat &f) { return f.fontStrikeOut(); });
    press(boldKey_, mBold);
    press(italicKey_, mItalic);
    press(underlineKey_, mUnderline);
    press(QStringLiteral("StrikeThru"), mStrikeThru);
    // The alignment shared by the selected paragraphs: 0 left, 1 right, 2 any other or a
    // mixture, which shows as centred.
    const auto code = [](Qt::Alignment a) {
        a &= Qt::AlignHorizontal_Mask;
        if (a & (Qt::AlignHCenter | Qt::AlignJustify)) return 2;
        if (a & (Qt::AlignRight | Qt::AlignTrailing)) return 1;
        return 0;
    };
    const QTextDocument *doc = msEdit->document();
    // Without a selection both ends are the caret, and the loop below visits a single paragraph.
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    int shared = -1;
    for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        const int here = code(b.blockFormat().alignment());
        // -1 means that no paragraph was seen yet, and 2 stays once reached. Left then right gives
        // 0, then 2; a further left paragraph still gives 2.
        shared = shared < 0 || shared == here ? here : 2;
        if (b == last) break;
    }
    press(QStringLiteral("Left"), shared == 0);
    press(QStringLiteral("Right"), shared == 1);
    // The complement of the two tests above, so exactly one of the three buttons is pressed.
    press(QStringLiteral("Center"), shared != 0 && shared != 1);
}

namespace {

// Flips the cached flag and applies it to the selection, or to what is typed next when there is
// none. A mixed selection has left the flag false, so the first click sets the property on all of
// it and the second removes it.
void toggle(QTextEdit *box, bool &flag, const std::function<void(QTextCharFormat &, bool)> &set)
{
    flag = !flag;
    QTextCharFormat f;
    set(f, flag);
    // The format holds one property and is merged, so font, size, colour and the other effects
    // stay as they are.
    box->mergeCurrentCharFormat(f);
}

} // namespace

void msEditor2::msBold()
{
    toggle(msEdit, mBold,
           [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    // dispatch has undone what the click did to the button, so the new state is shown here; the
    // other toggle commands do the same.
    press(boldKey_, mBold);
}

void msEditor2::msItalic()
{
    toggle(msEdit, mItalic, [](QTextCharFormat &f, bool on) { f.setFontItalic(on); });
    press(italicKey_, mItalic);
}

void msEditor2::msUnderline()
{
    toggle(msEdit, mUnderline, [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); });
    press(underlineKey_, mUnderline);
}

void msEditor2::msStrikeThru()
{
    toggle(msEdit, mStrikeThru, [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); });
    press(QStringLiteral("StrikeThru"), mStrikeThru);
}

void msEditor2::msAlignLeft()
{
    // Applies to each paragraph the selection touches. The caret does not move, so the three
    // buttons are set by hand here and in the two methods below.
    msEdit->setAlignment(Qt::AlignLeft);
    press(QStringLiteral("Left"), true);
    press(QStringLiteral("Center"), false);
    press(QStringLiteral("Right"), false);
}

void msEditor2::msAlignCenter()
{
    msEdit->setAlignment(Qt::AlignHCenter);
    press(QStringLiteral("Left"), false);
    press(QStringLiteral("Center"), true);
    press(QStringLiteral("Right"), false);
}

void msEditor2::msAlignRight()
{
    msEdit->setAlignment(Qt::AlignRight);
    press(QStringLiteral("Left"), false);
    press(QStringLiteral("Center"), false);
    press(QStringLiteral("Right"), true);
}

// Shifts the left margin of each paragraph the selection touches, even partly, by the given twips;
// a negative number moves it back.
void msEditor2::indentBy(int twips)
{
    QTextCursor c = msEdit->textCursor();
    QTextDocument *doc = msEdit->document();
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    // One block for all paragraphs makes the whole shift a single undo step.
    c.beginEditBlock();
    for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        // Starts from the paragraph's own format, so its alignment and other properties survive.
        // Margins are pixels of 15 twips: with 24 pixels and a step of 720, 360 + 720 = 1080
        // twips, which is 72 pixels.
        QTextBlockFormat f = b.blockFormat();
        // Whole twips, so that the stored indent comes back as it was.
        f.setLeftMargin((qRound(f.leftMargin() * 15) + twips) / 15.0);
        QTextCursor(b).setBlockFormat(f);
        if (b == last) break;
    }
    c.endEditBlock();
}

void msEditor2::msIndentMore()
{
    indentBy(mIndentStep);
}

void msEditor2::msIndentLess()
{
    indentBy(-mIndentStep);
}

void msEditor2::msTextColor()
{
    QColorDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Dial1"));
    if (dialog.exec() != QDialog::Accepted) return;
    // Holds nothing but the colour, so merging it leaves the font and the effects of the selection
    // alone.
    QTextCharFormat f;
    f.setForeground(dialog.selectedColor());
    msEdit->mergeCurrentCharFormat(f);
}

qint32 msEditor2::BackColor() const
{
    return colorRef(msEdit->palette().color(QPalette::Base));
}

// The colour lives in the box's palette and not in the document. It is therefore no step in the
// undo history, and writeRtf, which receives the document alone, is not given it.
void msEditor2::setBackColor(qint32 ref)
{
    QPalette p = msEdit->palette();
    p.setColor(QPalette::Base, frame::Frame::fromColorRef(ref));
    msEdit->setPalette(p);
}

qint32 msEditor2::BorderStyle() const
{
    return msEdit->frameShape() == QFrame::NoFrame ? 0 : 1;
}

// Any style other than 0 gives the same sunken frame and reads back as 1: after setting 5,
// BorderStyle returns 1.
void msEditor2::setBorderStyle(qint32 style)
{
    msEdit->setFrameStyle(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
}

bool msEditor2::boxEnabled() const
{
    return msEdit->isEnabled();
}

void msEditor2::setBoxEnabled(bool on)
{
    msEdit->setEnabled(on);
}

void msEditor2::msBackground()
{
    QColorDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Dial1"));
    if (dialog.exec() != QDialog::Accepted) return;
    const qint32 ref = colorRef(dialog.selectedColor());
    // The box takes the colour first, and the lines below read it back through BackColor, so what
    // is kept is what is shown.
    setBackColor(ref);
    // Every editor and recipe opened from now on takes it, in this run of the program even
    // when it cannot be stored.
    core::EditBgColor = QString::number(BackColor());
    core::IgnoreErrors([this] {
        core::SettingSave(QStringLiteral("EditBGC"), u' ' + QString::number(BackColor()));
        core::SettingRequery();
    });
}

namespace {

// The value that every character of the selection (or the format at the caret) has; none
// when they differ.
template <typename T>
std::optional<T> shared(const QTextCursor &cursor, const std::function<T(const QTextCharFormat &)> &get)
{
    // wholeSelection serves as the walker here: its own answer is ignored, and the predicate
    // returns false at the first difference to end the walk early.
    std::optional<T> value;
    bool mixed = false;
    const auto same = [&](const QTextCharFormat &f) {
        const T here = get(f);
        // Sizes 10, 10 and 12 set the mark at the third fragment. The value is still overwritten
        // after that, but the mark is tested first.
        if (value && !(*value == here)) mixed = true;
        value = here;
        return !mixed;
    };
    wholeSelection(cursor, same);
    if (mixed) return std::nullopt;
    // Still empty when the selection held no fragment; msFontDialog then keeps the value of its
    // last use.
    return value;
}

// The colour button of the font dialog: its swatch and the colour it holds.
void showColour(QPushButton *button, const QColor &colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    button->setIcon(QIcon(swatch));
    // The property is where the colour is kept: the click handler starts its colour dialog from
    // it, and msFontDialog reads the result from it.
    button->setProperty("colour", colour);
}

} // namespace

void msEditor2::msFontDialog()
{
    // What the dialog shows: the selection's font name, size, bold, strike-through,
    // underline, italic and colour, each where the whole selection has one; what it held at
    // its last use otherwise.
    const QTextCursor c = msEdit->textCursor();
    // Starts from the font last accepted; each property the selection agrees on then replaces its
    // part.
    QFont preset = fontDialogFont_;
    if (const auto family = shared<QString>(c, [this](const QTextCharFormat &f) {
            // Text without a family of its own shows in the document's default font, so that name
            // stands in for it. The size below is treated the same way.
            const QString name = f.fontFamilies().toStringList().value(0);
            return name.isEmpty() ? msEdit->document()->defaultFont().family() : name;
        }))
        preset.setFamily(*family);
    if (const auto size = shared<double>(c, [this](const QTextCharFormat &f) {
            return f.fontPointSize() > 0 ? f.fontPointSize() : msEdit->document()->defaultFont().pointSizeF();
        }))
        preset.setPointSizeF(*size);
    if (const auto bold =
            shared<bool>(c, [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::DemiBold; }))
        preset.setBold(*bold);
    if (const auto struck = shared<bool>(c, [](const QTextCharFormat &f) { return f.fontStrikeOut(); }))
        preset.setStrikeOut(*struck);
    if (const auto underlined = shared<bool>(c, [](const QTextCharFormat &f) { return f.fontUnderline(); }))
        preset.setUnderline(*underlined);
    if (const auto italic = shared<bool>(c, [](const QTextCharFormat &f) { return f.fontItalic(); }))
        preset.setItalic(*italic);
    QColor colour = fontDialogColour_;
    if (const auto rgb = shared<QRgb>(c, [](const QTextCharFormat &f) {
            // Characters without a foreground of their own count as black.
            return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().rgb() : qRgb(0, 0, 0);
        }))
        colour = QColor::fromRgb(*rgb);

    // Fonts that scale to any size only; the effects offer the colour beside strike-through
    // and underline.
    QFontDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Dial1"));
    // The dialog must be drawn by Qt: the search for check boxes below would find none in a native
    // one.
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    dialog.setCurrentFont(preset);
    auto *colourButton = new QPushButton(core::ResString(QStringLiteral("MSEdit1444tip")), &dialog);
    colourButton->setObjectName(QStringLiteral("cmdColour"));
    showColour(colourButton, colour);
    const QList<QCheckBox *> effects = dialog.findChildren<QCheckBox *>();
    // The parent of the first check box is the group of effects. If there is none, or it has no
    // layout, the button goes to the dialog's own layout.
    QWidget *group = effects.isEmpty() ? nullptr : effects.constFirst()->parentWidget();
    if (group && group->layout())
        group->layout()->addWidget(colourButton);
    else if (dialog.layout())
        dialog.layout()->addWidget(colourButton);
    connect(colourButton, &QPushButton::clicked, &dialog, [colourButton] {
        QColorDialog choice(colourButton->property("colour").value<QColor>(), colourButton->window());
        choice.setObjectName(QStringLiteral("Dial2"));
        if (choice.exec() == QDialog::Accepted) showColour(colourButton, choice.selectedColor());
    });
    // Cancel leaves before the two fields are written, so they remember accepted choices alone.
    if (dialog.exec() != QDialog::Accepted) return;
    const QFont chosen = dialog.selectedFont();
    fontDialogFont_ = chosen;
    fontDialogColour_ = colourButton->property("colour").value<QColor>();
    // Accepting sets all seven properties, including those that were mixed, so the whole selection
    // becomes uniform.
    QTextCharFormat f;
    f.setFontFamilies(QStringList{chosen.family()});
    f.setFontPointSize(chosen.pointSizeF());
    f.setFontWeight(chosen.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(chosen.italic());
    f.setFontStrikeOut(chosen.strikeOut());
    f.setFontUnderline(chosen.underline());
    f.setForeground(fontDialogColour_);
    msEdit->mergeCurrentCharFormat(f);
}

// ---- clipboard, new text, undo and redo -------------------------------------------------

void msEditor2::msCopy()
{
    // selectedText marks paragraph breaks with U+2029, which is turned into a line feed for other
    // programs. Only characters reach the clipboard, no formats or pictures.
    QApplication::clipboard()->setText(
        msEdit->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    enable({"Paste"}, true);
}

void msEditor2::msCut()
{
    msCopy();
    // Comes after the copy, since the removal takes away the text to be copied. The cursor is a
    // copy, but it edits the same document.
    msEdit->textCursor().removeSelectedText();
    enable({"Paste"}, true);
}

void msEditor2::msPaste()
{
    // Plain characters, in the format in force at the caret.
    QTextCursor c = msEdit->textCursor();
    // Pasting over a selection is a removal and an insertion; the block makes them one undo step.
    c.beginEditBlock();
    c.insertText(QApplication::clipboard()->text());
    c.endEditBlock();
    enable({"Save", "Undo"}, true);
}

void msEditor2::msNew()
{
    enable({"Cut", "Copy", "Print", "Undo", "Redo", "Paste", "Save"}, true);
    // The text is removed through a cursor and not with QTextEdit::clear, which would also drop
    // the undo history. Undo can thus bring the old text back.
    QTextCursor c(msEdit->document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.endEditBlock();
}

void msEditor2::Undo()
{
    msEdit->document()->undo();
}

void msEditor2::Redo()
{
    // The document's history ends with the last change: nothing past it is restored.
    msEdit->document()->redo();
}

// The command of the button: unlike Undo, which acts on the document alone, it also enables Redo.
void msEditor2::msUndo()
{
    Undo();
    enable({"Redo"}, true);
}

void msEditor2::msRedo()
{
    Redo();
    enable({"Undo"}, true);
}

// Counts lines as they are wrapped on screen, not paragraphs. With paragraphs of 3 lines and 1
// line and the caret at the start of the second, line is 3 + 0 + 1 = 4, column 1 and total 4.
void msEditor2::msShowPosition()
{
    const QTextDocument *doc = msEdit->document();
    // With a selection, its start is what is shown, whichever end the caret is at.
    const int pos = msEdit->textCursor().selectionStart();
    int total = 0;
    int line = 0;
    int column = 1;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        // A paragraph that has not been laid out yet counts as one line.
        const int lines = layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
        // The length includes the paragraph's end mark, so a caret after its last character still
        // belongs to it.
        if (pos >= b.position() && pos < b.position() + b.length()) {
            int inBlock = 0;
            int lineStart = b.position();
            if (layout && layout->lineCount() > 0) {
                // The layout counts from the start of the paragraph, so the document position is
                // made relative for the call and absolute again below.
                const QTextLine l = layout->lineForTextPosition(pos - b.position());
                if (l.isValid()) {
                    inBlock = l.lineNumber();
                    lineStart = b.position() + l.textStart();
                }
            }
            line = total + inBlock + 1;
            column = pos - lineStart + 1;
        }
        // Added after the test above, so that there total holds the lines before the paragraph.
        total += lines;
    }
    Panels[2]->setText(QString::number(line));
    Panels[4]->setText(QString::number(column));
    Panels[6]->setText(QString::number(total));
}

void msEditor2::msShowKeys()
{
    // Each keyboard panel shows its key's name, greyed while the state is off.
    const frame::KeyboardLocks locks = frame::keyboardLocks();
    // The panel is lit while typing inserts and greyed while it overwrites.
    Panels[7]->setEnabled(!msEdit->overwriteMode());
    Panels[8]->setEnabled(locks.caps);
    Panels[9]->setEnabled(locks.num);
}

bool msEditor2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == msEdit && event->type() == QEvent::KeyRelease) msShowKeys();
    // The key release is only observed and goes on to the box as usual.
    return QWidget::eventFilter(watched, event);
}

// ---- documents ----------------------------------------------------------------------------

void msEditor2::reportFailure(const QString &description)
{
    core::MsgTitle = core::ResString(QStringLiteral("MSEdit0562mes"));
    core::ShowMsg(description);
}

void msEditor2::SaveNow()
{
    core::MsgTitle.clear();
    // Nothing is asked when no change has come since the last save. Otherwise a file name is asked
    // for each time, as none is remembered.
    if (mSaved) return;
    const QString path =
        frame::chooseFile(this, QString(), QStringLiteral("Editor Documents (*.rtf)|*.rtf"), true);
    if (path.isEmpty()) return;
    QFile f(path);
    // The RTF is complete before the file is opened, because opening it empties it.
    const QByteArray rtf = writeRtf(*msEdit->document());
    // Tested in order: the file opens, all bytes are taken, and the buffer reaches the file, where
    // a full disk can first show. After a failure mSaved stays false, so the next click asks
    // again.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(rtf) != rtf.size() || !f.flush())
        return reportFailure(f.errorString());
    mSaved = true;
}

void msEditor2::msOpen()
{
    core::MsgTitle.clear();
    const QString path =
        frame::chooseFile(this, QString(), QStringLiteral("Text Documents|*.txt;*.rtf"), false);
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return reportFailure(f.errorString());
    // Tested before reading, so an oversized file is never loaded. There is no system error to
    // show then, and the message gives the path.
    if (f.size() > kMaxRtfBytes) return reportFailure(path);
    // A file that is not RTF is read as plain text.
    readRecipe(f.readAll(), *msEdit->document());
    enable({"Print"}, true);
    // Must follow the reading: a change of the document runs onChange, which enables Save and
    // Undo.
    enable({"Cut", "Copy", "Undo", "Redo", "Paste", "Save"}, false);
}

void msEditor2::msSetPrintTarget()
{
    // The text box shows its lines as they print: as wide as the page less margins of 360
    // twips, from now on.
    const double twips = frame::Printer::current().Width() - 2 * 360;
    msEdit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // There are 1440 twips to the inch. With a page width of 11906, 11186 remain, which at 96 dots
    // an inch gives 746 pixels. The lower bound of 1 covers a page no wider than its margins.
    msEdit->setLineWrapColumnOrWidth(qMax(1, qRound(twips * msEdit->logicalDpiX() / 1440.0)));
}

void msEditor2::msPrint()
{
    // A cancelled dialog leaves before the line width of the box is changed.
    if (!frame::Printer::current().chooseInDialog(this, frame::PrintDialogForm::Print)) return;
    msSetPrintTarget();
    // printRecipe returns the text of the failure, and an empty one means success.
    const QString failure = printRecipe(*msEdit->document(), db::Met.MetLib.str());
    if (!failure.isEmpty()) reportFailure(failure);
}

// The name works both ways: an empty one is filled with the user's choice, which the caller then
// sees.
void msEditor2::InsertPicture(QString &sPictureName)
{
    if (sPictureName.isEmpty())
        sPictureName = frame::chooseFile(
            this, QString(), QStringLiteral("Office Pictures (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp"), false);
    if (sPictureName.isEmpty()) return;
    QFile f(sPictureName);
    if (!f.open(QIODevice::ReadOnly)) return reportFailure(f.errorString());
    if (f.size() > kMaxInsertedBytes) return reportFailure(sPictureName);
    QByteArray bytes = f.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are decoded, so a picture over the limit is turned
    // away without taking its memory. A picture that does not tell its size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return reportFailure(reader.errorString());
    const QImage image = reader.read();
    if (image.isNull()) return reportFailure(reader.errorString());
    // JPEG pictures keep their bytes; any other is kept as PNG.
    if (!bytes.startsWith("\xFF\xD8")) {
        // The image is already decoded, so the bytes the reader worked on can be emptied and
        // refilled.
        bytes.clear();
        QBuffer png(&bytes);
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
    }
    // Shared by all editors of the run, so two inserted pictures never get the same name.
    static quint64 serial = 0;
    const QString name = QStringLiteral("inserted:%1").arg(++serial);
    // The document finds the pixels to draw by this name, while the encoded bytes travel with the
    // text in the format's kPictureBytes property.
    msEdit->document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat fmt;
    fmt.setName(name);
    fmt.setProperty(kPictureBytes, bytes);
    fmt.setWidth(image.width());
    fmt.setHeight(image.height());
    msEdit->textCursor().insertImage(fmt);
}

void msEditor2::InsertFile(QString &sFileName)
{
    if (sFileName.isEmpty())
        sFileName = frame::chooseFile(this, QString(), QStringLiteral("Text Files (*.rtf)|*.rtf"), false);
    if (sFileName.isEmpty()) return;
    QFile f(sFileName);
    if (!f.open(QIODevice::ReadOnly)) return reportFailure(f.errorString());
    if (f.size() > kMaxRtfBytes) return reportFailure(sFileName);
    // readRecipe fills a whole document, so the file is read into one of its own and then inserted
    // as a fragment, which keeps the present text.
    QTextDocument Richinsert;
    Richinsert.setDefaultFont(msEdit->document()->defaultFont());
    readRecipe(f.readAll(), Richinsert);
    // The pictures of the file go with its text.
    for (QTextBlock b = Richinsert.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat fmt = it.fragment().charFormat();
            if (!fmt.isImageFormat()) continue;
            const QUrl url(fmt.toImageFormat().name());
            // The fragment carries the name of a picture but not its pixels; without this copy the
            // name would lead to nothing in the editor's document.
            msEdit->document()->addResource(QTextDocument::ImageResource, url,
                                            Richinsert.resource(QTextDocument::ImageResource, url));
        }
    }
    msEdit->textCursor().insertFragment(QTextDocumentFragment(&Richinsert));
    enable({"Undo"}, true);
}

// ---- find and replace ---------------------------------------------------------------------

void msEditor2::FindReplaceDialog()
{
    frmReplace dialog(this);
    // The dialog asks for replacements through this signal, which is handled while exec is still
    // running.
    connect(&dialog, &frmReplace::MyCallBack, this,
            [this](const QString &f, const QString &r, bool cancel) { MyCallBack(f, r, cancel); });
    dialog.exec();
}

// Asks before the two kinds of request that are easily made by mistake: searching for blanks and
// replacing with nothing visible. When both texts are blank, only the first question is put.
void msEditor2::MyCallBack(const QString &fText, const QString &rText, bool bCancel)
{
    core::MsgTitle.clear();
    if (bCancel || fText.isEmpty()) return;
    const auto blank = [](const QString &t) { return t.trimmed().isEmpty(); };
    if (blank(fText)) {
        core::MsgTitle = core::ResString(QStringLiteral("MSEdit1232mes"));
        // Blanks cannot be seen in a message, so their number is given instead: 3 for three
        // spaces.
        const QString question = core::ResString(QStringLiteral("MSEdit2938mes")) + u' ' +
                                 QString::number(fText.size()) + u' ' +
                                 core::ResString(QStringLiteral("MSEdit2940mes")) + QStringLiteral(" '") +
                                 rText + QStringLiteral("' ?");
        if (core::ShowMsg(question, core::msg::YesNo) != core::msg::IdYes) return;
    } else if (blank(rText)) {
        core::MsgTitle = core::ResString(QStringLiteral("MSEdit1232mes"));
        const QString question = core::ResString(QStringLiteral("MSEdit2942mes")) + u' ' + fText + u'?';
        if (core::ShowMsg(question, core::msg::YesNo) != core::msg::IdYes) return;
    }
    FindReplace(fText, rText);
}

void msEditor2::FindReplace(const QString &strFindString, const QString &strReplaceString)
{
    if (strFindString.isEmpty()) return;
    QTextDocument *doc = msEdit->document();
    const QTextCursor before = msEdit->textCursor();
    const int start = before.selectionStart();
    const int length = before.selectionEnd() - before.selectionStart();
    // Without search flags, letter case is ignored: "egg" also finds "Egg".
    QTextCursor found = doc->find(strFindString, 0);
    while (!found.isNull()) {
        const int at = found.selectionStart();
        // Each occurrence replaced is a change of its own.
        found.beginEditBlock();
        found.insertText(strReplaceString);
        found.endEditBlock();
        // The search goes on after the inserted text, so replacing "a" with "aa" comes to an end.
        // A match at 4 replaced by two characters resumes at 6.
        found = doc->find(strFindString, at + int(strReplaceString.size()));
    }
    // The selection goes back to where it was, as numbers.
    QTextCursor after(doc);
    // The count includes the final paragraph mark, so the last caret position is one less. If the
    // text shrank to 30 characters, a selection that began at 40 becomes a caret at 30.
    const int end = doc->characterCount() - 1;
    after.setPosition(qMin(start, end));
    after.setPosition(qMin(start + length, end), QTextCursor::KeepAnchor);
    msEdit->setTextCursor(after);
}

} // namespace pairing
