/*
 * Runs a rich text editor for the recipe: a text box below a toolbar, with line, column and line
 * total in a status bar. A toolbar click goes through dispatch() to one command. Any change to the
 * document then reaches onChange(), which marks the text unsaved and enables Save, Print and Undo.
 * Caret and selection signals reach SetButtons(), which refreshes the format flags that the toggle
 * commands flip. Text is loaded with readRecipe() and leaves as RTF from writeRtf(). The toolbar
 * and status bar must exist before the signals are connected, since the handlers use their buttons
 * and panels.
 */
#include "pairing/editor/ms_editor.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/startup_state.h"
#include "core/texts.h"
#include "db/large_values.h"
#include "db/reference_records.h"
#include "frame/frame.h"
#include "frame/message_box.h"
#include "frame/printer.h"
#include "main/data_file_commands.h"
#include "pairing/editor/recipe_print.h"
#include "pairing/editor/replace_window.h"
#include "pairing/pairing_data.h"
#include "pairing/rtf_codec.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFontDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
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
// The longest side, in pixels, that InsertPicture() accepts; it is tested before the picture is
// decoded. At 4 bytes a pixel, 8192 by 8192 already takes 256 MiB.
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
        // The base handler's edits nest in this block. A letter typed over a selection removes
        // text and inserts some, yet one undo step takes back both.
        QTextCursor c = textCursor();
        c.beginEditBlock();
        QTextEdit::keyPressEvent(e);
        c.endEditBlock();
    }
    void inputMethodEvent(QInputMethodEvent *e) override
    {
        // Text composed by an input method arrives here and not as key presses, so it needs an
        // edit block of its own.
        QTextCursor c = textCursor();
        c.beginEditBlock();
        QTextEdit::inputMethodEvent(e);
        c.endEditBlock();
    }
    // What is pasted or dropped goes in as plain characters.
    void insertFromMimeData(const QMimeData *source) override
    {
        // The characters take the format at the caret. Data that carries no text, such as a bare
        // image, inserts nothing.
        if (source->hasText()) textCursor().insertText(source->text());
    }
};

// One place on the toolbar. key names the action and is what dispatch() receives, tip is the id of
// the text shown as tool tip, builtIn is the action's own text, and glyph is the UTF-8 text that
// glyphIcon() draws.
struct ButtonSpec
{
    const char *key; // nullptr: a separator
    const char *tip;
    const char *builtIn;
    const char *glyph;
};

// The toolbar from left to right. Variants of one button for different languages stand side by
// side, and buildToolbar() shows one of each group. Keys must be unique, because they index
// buttons_, and a new key also needs its command in dispatch().
const ButtonSpec kButtons[] = {
    {"New", "MSEdit1422tip", "New", "\u2610"},
    {"Save", "MSEdit1424tip", "Save", "\u2B73"},
    {"Open", "MSEdit0566tip", "Open a file", "\u2B71"},
    {"InsertPicture", "MSEdit2910tip", "Insert Picture", "\u25A3"},
    {"InsertText", "MSEdit2912tip", "Insert Text file", "\u2398"},
    {"InsertObject", "MSEdit2914tip", "Insert an object", "!"},
    {"Print", "MSEdit2916tip", "Print WYSIWYG", "\u2399"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Cut", "MSEdit1426tip", "Cut", "\u2702"},
    {"Copy", "MSEdit1428tip", "Copy", "\u2750"},
    {"Paste", "MSEdit1430tip", "Paste", "\u2398"},
    {"Replace", "MSEdit2918tip", "Find And Replace", "\u21C4"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Undo", "MSEdit1432tip", "Undo", "\u21B6"},
    {"Redo", "MSEdit1434tip", "Redo", "\u21B7"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Bold", "MSEdit1436tip", "Bold", "B"},
    {"Gras", "MSEdit1436tip", "Gras", "G"},
    {"Negrita", "MSEdit1436tip", "Negrita", "N"},
    {"Italic", "MSEdit1438tip", "Italic", "I"},
    {"Cursiva", "MSEdit1438tip", "Cursiva", "C"},
    {"Underline", "MSEdit1440tip", "Underline", "U"},
    {"Souligne", "MSEdit1440tip", "Souligne", "S"},
    {"StrikeThru", "MSEdit1442tip", "StrikeThru", "abc"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Color", "MSEdit1444tip", "Font Color", "A"},
    {"Font", "MSEdit1446tip", "Font type and Size", "Abc"},
    {"Back", "MSEdit1448tip", "Back", "Back"},
    {"Fond", "MSEdit2920tip", "Fond", "Fond"},
    {"Fondo", "MSEdit2920tip", "Fondo", "Fondo"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Left", "MSEdit1450tip", "Align Left", "\u2261L"},
    {"Center", "MSEdit1452tip", "Center", "\u2261C"},
    {"Right", "MSEdit1454tip", "Align Right", "\u2261R"},
    {nullptr, nullptr, nullptr, nullptr},
    {"DecreaseIndent", "MSEdit1456tip", "Decrease Indent", "\u21E4"},
    {"IncreaseIndent", "MSEdit1458tip", "Increase Indent", "\u21E5"},
};

// The picture of a button: its glyph drawn in the style of the format it stands for.
QIcon glyphIcon(const QString &key, const QString &glyph)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont f(QStringLiteral("Tahoma"));
    // Longer glyphs get smaller letters to fit the 24 pixel square: "Fond" has four characters and
    // is drawn at 8 pixels, "abc" at 11, and a single "B" at 16.
    f.setPixelSize(glyph.size() > 3 ? 8 : glyph.size() > 1 ? 11 : 16);
    f.setBold(key == QLatin1String("Bold") || key == QLatin1String("Gras") ||
              key == QLatin1String("Negrita"));
    f.setItalic(key == QLatin1String("Italic") || key == QLatin1String("Cursiva"));
    f.setUnderline(key == QLatin1String("Underline") || key == QLatin1String("Souligne"));
    f.setStrikeOut(key == QLatin1String("StrikeThru"));
    p.setFont(f);
    p.setPen(key == QLatin1String("Color") ? QColor(Qt::red) : QColor(Qt::black));
    p.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

// The members of the format groups that show in a language: bold, italic, underline and
// background.
std::array<const char *, 4> groupKeys(const QString &lang)
{
    // The order is fixed: buildToolbar() takes index 0 as bold, 1 as italic, 2 as underline and 3
    // as background. The names must be keys of kButtons, because buildToolbar() uses the buttons
    // of the first three without a null test.
    if (lang == QLatin1String("French")) return {"Gras", "Italic", "Souligne", "Fond"};
    if (lang == QLatin1String("Spanish") || lang == QLatin1String("Catalan"))
        return {"Negrita", "Cursiva", "Souligne", "Fondo"};
    if (lang == QLatin1String("Portuguese")) return {"Negrita", "Italic", "Souligne", "Fondo"};
    if (lang == QLatin1String("Italian")) return {"Gras", "Cursiva", "Souligne", "Fondo"};
    if (lang == QLatin1String("Dutch")) return {"Bold", "Cursiva", "Souligne", "Back"};
    return {"Bold", "Italic", "Underline", "Back"};
}

// Whether every character of the selection (or the format at the caret) has the property.
bool wholeSelection(const QTextCursor &cursor, const std::function<bool(const QTextCharFormat &)> &has)
{
    if (!cursor.hasSelection()) return has(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument *doc = cursor.document();
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // A fragment is a run of characters in one format and can reach beyond the selection.
            // For a selection from 5 to 9, a run from 0 to 5 shares no character with it and is
            // skipped, while a run from 3 to 6 is tested.
            if (f.position() + f.length() <= start || f.position() >= end) continue;
            if (!has(f.charFormat())) return false;
        }
    }
    // Empty paragraphs hold no fragments, so they have no say in the answer.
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
    QTextCharFormat initial;
    initial.setFontFamilies(QStringList{QStringLiteral("Tahoma")});
    initial.setFontPointSize(10);
    msEdit->setCurrentCharFormat(initial);
    // The stored value may begin with a space, as msBackground() writes it, so it is trimmed and
    // only its first word is read: " 16777215" gives 16777215.
    setBackground(core::EditBgColor.trimmed().section(u' ', 0, 0).toInt());
    // This has to follow buildToolbar(), because enable() silently passes over keys that have no
    // button yet.
    enable({"Cut", "Copy", "Print", "Undo", "Redo", "Paste", "Save"}, false);

    // Connected before the recipe is read, so the text loaded at the end of the constructor passes
    // through onChange() as well.
    connect(msEdit->document(), &QTextDocument::contentsChanged, this, [this] { onChange(); });
    connect(msEdit, &QTextEdit::cursorPositionChanged, this, [this] { SetButtons(); });
    connect(msEdit, &QTextEdit::selectionChanged, this, [this] { SetButtons(); });
    connect(msEdit, &QTextEdit::copyAvailable, this, [this](bool yes) { enable({"Cut", "Copy"}, yes); });
    Timer1 = new QTimer(this);
    // Moving the caret runs SetButtons() but not msShowPosition(), and a resized window can wrap
    // the lines anew without any change of text. The timer brings the panels up to date within
    // about a second in both cases.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { msShowPosition(); });
    Timer1->start();

    // The recipe in hand. A work file that cannot be read leaves the text empty.
    QByteArray recipe;
    core::IgnoreErrors([&recipe] { recipe = db::readWorkFile(db::recetteRtfPath()); });
    readRecipe(recipe, *msEdit->document());
    mSaved = false;
}

void msEditor2::buildToolbar()
{
    tlbar = new QToolBar(this);
    tlbar->setObjectName(QStringLiteral("tlbar"));
    tlbar->setIconSize(QSize(24, 24));
    const auto keys = groupKeys(core::LangName);
    boldKey_ = QLatin1String(keys[0]);
    italicKey_ = QLatin1String(keys[1]);
    underlineKey_ = QLatin1String(keys[2]);
    backKey_ = QLatin1String(keys[3]);
    // The groups stand in the order of groupKeys(), so that one index finds both the group and the
    // key to show from it.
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
        QAction *a = tlbar->addAction(glyphIcon(key, QString::fromUtf8(b.glyph)), QLatin1String(b.builtIn));
        a->setObjectName(key);
        const QString tip = core::ResString(QLatin1String(b.tip));
        a->setToolTip(tip);
        buttons_.insert(key, a);
        connect(a, &QAction::triggered, this, [this, key] { dispatch(key); });
        for (int g = 0; g < 4; ++g) {
            // Every variant gets an action, and those of other languages are hidden. In French,
            // Gras shows while Bold and Negrita stay out of sight.
            if (groups[g].contains(key)) a->setVisible(key == QLatin1String(keys[std::size_t(g)]));
        }
    }
    // The system has no embedded objects to offer.
    buttons_.value(QStringLiteral("InsertObject"))->setVisible(false);
    // Only the variants on show become checkable. These are the buttons that SetButtons() and the
    // format commands press or release.
    for (const QString &key : {boldKey_, italicKey_, underlineKey_, QStringLiteral("StrikeThru"),
                               QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")})
        buttons_.value(key)->setCheckable(true);
}

void msEditor2::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    static const char *const fixed[] = {nullptr, "Ln ",   nullptr, "Col",  nullptr,
                                        "Tot",   nullptr, "INS",   "CAPS", "NUM"};
    // Index 0 is unused, so that the panels count from 1. The widths are in twips and 15 of them
    // make a pixel: 300 becomes 20 pixels and 400 becomes 26, rounded down. Panels 2, 4 and 6 have
    // no fixed text, as msShowPosition() fills them, and panel 6 takes the space left over.
    static const int widths[] = {0, 300, 600, 300, 600, 400, 600, 600, 600, 600};
    for (int i = 1; i <= 9; ++i) {
        auto *l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        if (fixed[i]) l->setText(QLatin1String(fixed[i]));
        l->setMinimumWidth(widths[i] / 15);
        StatusBar1->addWidget(l, i == 6 ? 1 : 0);
        Panels[i] = l;
    }
}

void msEditor2::dispatch(const QString &key)
{
    // What a toggle button's own click did to its pressed state is the command's to set.
    if (QAction *a = buttons_.value(key); a && a->isCheckable()) a->setChecked(!a->isChecked());
    // Built once and shared by all editors. Variants lead to the same command: Bold, Gras and
    // Negrita all run msBold(). A key without an entry, such as InsertObject, gives a null pointer
    // and does nothing.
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
    // makes them ask the user for a file.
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

void msEditor2::enable(std::initializer_list<const char *> keys, bool on)
{
    for (const char *k : keys) {
        if (QAction *a = buttons_.value(QLatin1String(k))) a->setEnabled(on);
    }
}

void msEditor2::press(const QString &key, bool down)
{
    if (QAction *a = buttons_.value(key)) a->setChecked(down);
}

void msEditor2::onChange()
{
    // SaveNow() returns at once while mSaved is true, so each change has to clear it or the new
    // text could not be saved.
    mSaved = false;
    enable({"Save", "Print", "Undo"}, true);
    msShowPosition();
}

void msEditor2::saveWorkFile()
{
    // mSaved is left alone here: it tells whether SaveNow() has written the text to a file of the
    // user's choice, not whether the work file is up to date.
    writeRecipeWorkFile(writeRtf(*msEdit->document()));
}

QString msEditor2::TextRTF() const
{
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
    // The four flags are more than button states, because toggle() starts from them. A selection
    // that is only partly bold gives false, so the next msBold() makes all of it bold. Weights
    // from DemiBold up count as bold.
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
        // Justified text has no button of its own and is counted with centred.
        if (a & (Qt::AlignHCenter | Qt::AlignJustify)) return 2;
        if (a & (Qt::AlignRight | Qt::AlignTrailing)) return 1;
        return 0;
    };
    const QTextDocument *doc = msEdit->document();
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    int shared = -1;
    for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        const int here = code(b.blockFormat().alignment());
        // -1 means that no paragraph has been seen yet. Once two differ, the value stays 2: left,
        // right, left gives 0, then 2, then 2 again.
        shared = shared < 0 || shared == here ? here : 2;
        if (b == last) break;
    }
    press(QStringLiteral("Left"), shared == 0);
    press(QStringLiteral("Right"), shared == 1);
    press(QStringLiteral("Center"), shared != 0 && shared != 1);
}

namespace {

// Flips the flag that SetButtons() left and applies the new value to the selection, or to the text
// typed next. The format holds just the one property that set() puts in it, so merging keeps the
// font, the colour and the other styles.
void toggle(QTextEdit *box, bool &flag, const std::function<void(QTextCharFormat &, bool)> &set)
{
    flag = !flag;
    QTextCharFormat f;
    set(f, flag);
    box->mergeCurrentCharFormat(f);
}

} // namespace

void msEditor2::msBold()
{
    toggle(msEdit, mBold,
           [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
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
    // SetButtons() is connected to caret and selection signals, not to paragraph formats, so the
    // three buttons are set by hand here and in the two commands below.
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

// Moves the left margin of every paragraph the selection touches by the given number of twips; a
// negative number moves it back. Without a selection, start and end are both the caret, and only
// its paragraph moves.
void msEditor2::indentBy(int twips)
{
    QTextCursor c = msEdit->textCursor();
    QTextDocument *doc = msEdit->document();
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    // One block around the loop lets a single undo step take back the indent of all the
    // paragraphs.
    c.beginEditBlock();
    for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        // A margin unit is 15 twips. A margin of 48 is 720 twips; with 360 added it is 1080, which
        // is stored as 72. Starting from the paragraph's own format keeps its alignment and other
        // settings.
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
    QTextCharFormat f;
    // The format holds the colour alone, so merging it leaves font, size and styles as they are.
    f.setForeground(dialog.selectedColor());
    msEdit->mergeCurrentCharFormat(f);
}

void msEditor2::setBackground(qint32 ref)
{
    // The colour goes into the palette of the text box and not into the document, so it makes no
    // undo step and does not mark the text unsaved.
    QPalette p = msEdit->palette();
    p.setColor(QPalette::Base, frame::Frame::fromColorRef(ref));
    msEdit->setPalette(p);
}

void msEditor2::msBackground()
{
    QColorDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Dial1"));
    if (dialog.exec() != QDialog::Accepted) return;
    const qint32 ref = colorRef(dialog.selectedColor());
    setBackground(ref);
    // Every editor and recipe opened from now on takes it.
    core::EditBgColor = QString::number(ref);
    // The space in front is trimmed again by the constructor. An error while saving is ignored,
    // and the colour still holds for this run through core::EditBgColor.
    core::IgnoreErrors([ref] { core::SettingSave(QStringLiteral("EditBGC"), u' ' + QString::number(ref)); });
}

void msEditor2::msFontDialog()
{
    const QTextCursor c = msEdit->textCursor();
    QFontDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Dial1"));
    QFont preset = c.charFormat().font();
    // When the format at the caret names no font family, the dialog starts from the document's
    // default font.
    if (preset.family().isEmpty()) preset = msEdit->document()->defaultFont();
    dialog.setCurrentFont(preset);
    if (dialog.exec() != QDialog::Accepted) return;
    const QFont chosen = dialog.selectedFont();
    QTextCharFormat f;
    f.setFontFamilies(QStringList{chosen.family()});
    f.setFontPointSize(chosen.pointSizeF());
    // The chosen weight is reduced to Bold or Normal, the two weights that msBold() sets as well.
    f.setFontWeight(chosen.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(chosen.italic());
    f.setFontStrikeOut(chosen.strikeOut());
    f.setFontUnderline(chosen.underline());
    msEdit->mergeCurrentCharFormat(f);
}

// ---- clipboard, new text, undo and redo -------------------------------------------------

void msEditor2::msCopy()
{
    // selectedText() separates paragraphs with U+2029, which other programs may not take for a
    // line end, so it is turned into a plain newline.
    QApplication::clipboard()->setText(
        msEdit->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    enable({"Paste"}, true);
}

void msEditor2::msCut()
{
    // The copy comes first, because removing the text also ends the selection that msCopy() reads.
    msCopy();
    msEdit->textCursor().removeSelectedText();
    enable({"Paste"}, true);
}

void msEditor2::msPaste()
{
    // Plain characters, in the format in force at the caret.
    QTextCursor c = msEdit->textCursor();
    c.beginEditBlock();
    c.insertText(QApplication::clipboard()->text());
    c.endEditBlock();
    enable({"Save", "Undo"}, true);
}

void msEditor2::msNew()
{
    // Done by hand because an empty document gives no change signal that would enable any of them.
    enable({"Cut", "Copy", "Print", "Undo", "Redo", "Paste", "Save"}, true);
    QTextCursor c(msEdit->document());
    // The whole text goes in one edit block, so one undo step brings it back.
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

void msEditor2::msUndo()
{
    // The text that comes back is a change like any other and passes through onChange(), so it
    // counts as unsaved.
    Undo();
    enable({"Redo"}, true);
}

void msEditor2::msRedo()
{
    Redo();
    enable({"Undo"}, true);
}

// Shows the line and column of the caret and the number of lines, all counted from 1 and as laid
// out on screen. A wrapped paragraph counts once for each of its lines, so the numbers change with
// the width of the window.
void msEditor2::msShowPosition()
{
    const QTextDocument *doc = msEdit->document();
    // With a selection, its start is shown, wherever the caret itself stands.
    const int pos = msEdit->textCursor().selectionStart();
    int total = 0;
    int line = 0;
    int column = 1;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        // A paragraph that has not been laid out yet counts as one line.
        const int lines = layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
        // A block's length includes its paragraph separator, so a caret behind the last character
        // still belongs to that paragraph.
        if (pos >= b.position() && pos < b.position() + b.length()) {
            int inBlock = 0;
            int lineStart = b.position();
            if (layout && layout->lineCount() > 0) {
                const QTextLine l = layout->lineForTextPosition(pos - b.position());
                if (l.isValid()) {
                    inBlock = l.lineNumber();
                    lineStart = b.position() + l.textStart();
                }
            }
            line = total + inBlock + 1;
            column = pos - lineStart + 1;
        }
        // The loop runs on past the caret's paragraph, because the total needs them all.
        total += lines;
    }
    Panels[2]->setText(QString::number(line));
    Panels[4]->setText(QString::number(column));
    Panels[6]->setText(QString::number(total));
}

// ---- documents ----------------------------------------------------------------------------

void msEditor2::reportFailure(const QString &description)
{
    // The title is a global that other commands clear or set, so it is set right before the
    // message is shown.
    core::MsgTitle = core::ResString(QStringLiteral("MSEdit0562mes"));
    core::ShowMsg(description);
}

void msEditor2::SaveNow()
{
    core::MsgTitle.clear();
    // Nothing has changed since the last complete save, so no file is asked for.
    if (mSaved) return;
    const QString path =
        mainwin::chooseFile(this, QString(), QStringLiteral("Editor Documents (*.rtf)|*.rtf"), true);
    if (path.isEmpty()) return;
    QFile f(path);
    const QByteArray rtf = writeRtf(*msEdit->document());
    // A short write counts as a failure, and flush() brings errors such as a full disk to light
    // here, before mSaved is set. On failure the text stays unsaved and the user can try again.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(rtf) != rtf.size() || !f.flush())
        return reportFailure(f.errorString());
    mSaved = true;
}

void msEditor2::msOpen()
{
    core::MsgTitle.clear();
    const QString path =
        mainwin::chooseFile(this, QString(), QStringLiteral("Text Documents|*.txt;*.rtf"), false);
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return reportFailure(f.errorString());
    // The size is tested before reading, so a huge file is never loaded into memory.
    if (f.size() > kMaxRtfBytes) return reportFailure(path);
    // A file that is not RTF is read as plain text.
    readRecipe(f.readAll(), *msEdit->document());
    enable({"Print"}, true);
    // This has to come after readRecipe(): the loaded text sets off onChange(), which enables Save
    // and Undo. Both go off again here until the next edit.
    enable({"Cut", "Copy", "Undo", "Redo", "Paste", "Save"}, false);
}

void msEditor2::msPrint()
{
    // When chooseInDialog() returns false, nothing is printed and no message appears.
    // printRecipe() describes what went wrong, and an empty text means success.
    if (!frame::Printer::current().chooseInDialog(this, frame::PrintDialogForm::Print)) return;
    const QString failure = printRecipe(*msEdit->document(), db::Met.MetLib.str());
    if (!failure.isEmpty()) reportFailure(failure);
}

void msEditor2::InsertPicture(QString &sPictureName)
{
    // A name passed in is used without asking. Otherwise the chosen name is also handed back to
    // the caller through the reference.
    if (sPictureName.isEmpty())
        sPictureName = mainwin::chooseFile(
            this, QString(), QStringLiteral("Office Pictures (*.gif,*.jpg,*.bmp)|*.gif;*.jpg;*.bmp"), false);
    if (sPictureName.isEmpty()) return;
    QFile f(sPictureName);
    if (!f.open(QIODevice::ReadOnly)) return reportFailure(f.errorString());
    if (f.size() > kMaxInsertedBytes) return reportFailure(sPictureName);
    QByteArray bytes = f.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader gives the size without decoding the pixels, so an oversized picture is refused
    // before memory is spent on it. A picture whose size cannot be told is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return reportFailure(reader.errorString());
    const QImage image = reader.read();
    if (image.isNull()) return reportFailure(reader.errorString());
    // JPEG pictures keep their bytes; any other is kept as PNG.
    if (!bytes.startsWith("\xFF\xD8")) {
        // FF D8 opens every JPEG file, so these bytes are of another format. They are dropped, and
        // the decoded image is written in their place as PNG.
        bytes.clear();
        QBuffer png(&bytes);
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
    }
    // The counter is shared by all editors of the run, so two inserted pictures never get the same
    // name: the first is inserted:1, the next inserted:2. An equal name would replace the earlier
    // picture in the document's resources.
    static quint64 serial = 0;
    const QString name = QStringLiteral("inserted:%1").arg(++serial);
    msEdit->document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat fmt;
    fmt.setName(name);
    // The encoded bytes travel with the character format, while the resource holds the decoded
    // image for display.
    fmt.setProperty(kPictureBytes, bytes);
    fmt.setWidth(image.width());
    fmt.setHeight(image.height());
    msEdit->textCursor().insertImage(fmt);
}

void msEditor2::InsertFile(QString &sFileName)
{
    if (sFileName.isEmpty())
        sFileName = mainwin::chooseFile(this, QString(), QStringLiteral("Text Files (*.rtf)|*.rtf"), false);
    if (sFileName.isEmpty()) return;
    QFile f(sFileName);
    if (!f.open(QIODevice::ReadOnly)) return reportFailure(f.errorString());
    if (f.size() > kMaxRtfBytes) return reportFailure(sFileName);
    // The file is read into a document of its own first, so that it can be inserted at the caret
    // without replacing the text already there.
    QTextDocument Richinsert;
    Richinsert.setDefaultFont(msEdit->document()->defaultFont());
    readRecipe(f.readAll(), Richinsert);
    // The pictures of the file go with its text.
    for (QTextBlock b = Richinsert.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat fmt = it.fragment().charFormat();
            if (!fmt.isImageFormat()) continue;
            // The text refers to a picture only by name. Its image has to be copied to this
            // document under the same name, or the inserted text would point to nothing.
            const QUrl url(fmt.toImageFormat().name());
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
    // The dialog lives only for this call. MyCallBack() runs while exec() is still waiting, so
    // replacing takes place with the dialog open.
    frmReplace dialog(this);
    connect(&dialog, &frmReplace::MyCallBack, this,
            [this](const QString &f, const QString &r, bool cancel) { MyCallBack(f, r, cancel); });
    dialog.exec();
}

void msEditor2::MyCallBack(const QString &fText, const QString &rText, bool bCancel)
{
    core::MsgTitle.clear();
    // An empty search text ends here without a question; one made of spaces goes on to the test
    // below.
    if (bCancel || fText.isEmpty()) return;
    const auto blank = [](const QString &t) { return t.trimmed().isEmpty(); };
    // Spaces cannot be seen in a question, so it gives their number. For two spaces to be replaced
    // by "-", it contains 2 and '-'.
    if (blank(fText)) {
        core::MsgTitle = core::ResString(QStringLiteral("MSEdit1232mes"));
        const QString question = core::ResString(QStringLiteral("MSEdit2938mes")) + u' ' +
                                 QString::number(fText.size()) + u' ' +
                                 core::ResString(QStringLiteral("MSEdit2940mes")) + QStringLiteral(" '") +
                                 rText + QStringLiteral("' ?");
        if (core::ShowMsg(question, core::msg::YesNo) != core::msg::IdYes) return;
    } else if (blank(rText)) {
        // A blank replacement, the empty text included, would in effect delete every match, so the
        // user has to agree first.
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
    // Without search flags, upper and lower case count as equal, so "Salt" also finds "salt". The
    // search covers the whole document, not just the selection.
    QTextCursor found = doc->find(strFindString, 0);
    while (!found.isNull()) {
        const int at = found.selectionStart();
        // Each occurrence replaced is a change of its own.
        found.beginEditBlock();
        found.insertText(strReplaceString);
        found.endEditBlock();
        // The search goes on behind the new text, so a replacement that contains the search text
        // is not searched again. With "a" replaced by "aa" at 0, it goes on from 2; starting at 0
        // again would never end.
        found = doc->find(strFindString, at + int(strReplaceString.size()));
    }
    // The selection goes back to where it was, as numbers.
    QTextCursor after(doc);
    // The last valid position is one less than the character count, which includes the final
    // paragraph separator. If 10 to 15 was selected and 12 characters remain, the selection
    // becomes 10 to 12.
    const int end = doc->characterCount() - 1;
    after.setPosition(qMin(start, end));
    after.setPosition(qMin(start + length, end), QTextCursor::KeepAnchor);
    msEdit->setTextCursor(after);
}

} // namespace pairing
