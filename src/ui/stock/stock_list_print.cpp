#include "ui/stock/stock_list_print.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "data/db/report_lines.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/db/typed_query.h"
#include "data/reports/drink_filter.h"
#include "data/stock/stock_list_state.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace stock {

namespace {

// Light grey of the heading band (red | green << 8 | blue << 16).
constexpr qint32 kGrey = 192 | 192 << 8 | 192 << 16;

enum class Cell { Country, Region, Colour, Appellation, Wine, Container, Vintage, Date };

// The columns that the list's sort captions give, tried in this order.
struct CaptionColumn
{
    const char *key;
    qint32 base; // width in twips before scaling
    Cell cell;
    const char *step;
};
constexpr CaptionColumn kCaptionColumns[] = {
    {"MMirl21992tit", 1020, Cell::Country, "Impression Pays CaseSel"},
    {"MMirl20786tit", 1110, Cell::Region, "Impression Terroir CaseSel"},
    {"MMirl20058tit", 1350, Cell::Colour, "Impression Couleur CaseSel"},
    {"MMirl20060tit", 1860, Cell::Appellation, "Impression Appellation CaseSel"},
    {"MMirl20064tit", 3510, Cell::Wine, "Impression Cru CaseSel"},
    {"MMirl20068tit", 1020, Cell::Container, "Impression Contenant CaseSel"},
    {"MMirl20070tit", 690, Cell::Vintage, "Impression Millésime CaseSel"},
    {"MMirl20774tit", 1260, Cell::Date, "Impression Date CaseSel"},
};
// The base width of the caption columns the list usually shows (with the date in modes
// "A" and "B").
constexpr qint32 kCaptionBase = 10560, kCaptionBaseDated = 11820;
constexpr qint32 kClaBase = 1500, kEmplBase = 1050, kQteBase = 570, kPrixBase = 1000;
// A text keeps this much of its column's width clear, so that it stays off the rules.
constexpr qint32 kColumnGap = 30;
// A row's texts start this far into their column; the price ends this far before the page's
// right edge.
constexpr qint32 kCellInset = 60, kPriceInset = 90;
// The smallest size a column title wider than its column is printed at, and a figure (a
// vintage, a quantity, a price) that its column cannot hold at the rows' size.
constexpr double kSmallestSize = 6;
// Where the page number starts, before the page's right edge.
constexpr qint32 kPageNumberRoom = 1020;

bool modeIn(const char *modes)
{
    return EtatMode.size() == 1 && QByteArray(modes).contains(EtatMode.at(0).toLatin1());
}

const CaptionColumn *captionColumn(const QString &title)
{
    for (const CaptionColumn &c : kCaptionColumns) {
        if (title == core::SharedText(QLatin1String(c.key))) return &c;
    }
    return nullptr;
}

qint32 roundEven(double v)
{
    return qint32(std::nearbyint(v));
}

void step(const char *label)
{
    core::ErrStep = QString::fromUtf8(label);
}

// A yyyymm month as mm/yyyy; 0 gives "/".
QString monthText(qint32 month)
{
    const QString digits = month == 0 ? QString() : QString::number(month);
    return digits.right(2) + u'/' + digits.left(4);
}

// The columns of the printed table, in twips from the left of the printable area.
struct Layout
{
    QList<const CaptionColumn *> captions; // the caption column of each sort slot, or none
    QList<qint32> widths;                  // the scaled width of each slot's column (0: none)
    bool cla = false, empl = false;
    qint32 widCla = 0, widEmpl = 0, widQte = 0, widPrix = 0;
    qint32 posCla = 0, posEmpl = 0, posQte = 0, posPrix = 0;
};

Layout layOut(const StockListPrint &print, qint32 left, qint32 right)
{
    Layout l;
    l.cla = !modeIn("345");
    l.empl = !modeIn("34567");
    qint32 captionSum = 0;
    for (const QString &t : print.colTitles) {
        const CaptionColumn *c = captionColumn(t);
        l.captions.append(c);
        if (c) captionSum += c->base;
    }
    // The table takes the page's width; captions wider than usual (a column twice, a date)
    // narrow every column rather than run off the page.
    const qint32 fixedSum = (l.cla ? kClaBase : 0) + (l.empl ? kEmplBase : 0) + kQteBase + kPrixBase;
    const qint32 usual = modeIn("345") ? 0 : modeIn("AB") ? kCaptionBaseDated : kCaptionBase;
    const double scale = double(right - left) / double(qMax(captionSum, usual) + fixedSum);
    for (const CaptionColumn *c : l.captions)
        l.widths.append(c ? roundEven(c->base * scale) : 0);
    l.widCla = roundEven(kClaBase * scale);
    l.widEmpl = roundEven(kEmplBase * scale);
    l.widQte = roundEven(kQteBase * scale);
    l.widPrix = roundEven(kPrixBase * scale);
    if (modeIn("345")) {
        // Quantity and price against the right edge.
        l.posPrix = right - l.widPrix;
        l.posQte = l.posPrix - l.widQte;
    } else {
        l.posCla = left + roundEven(qMax(captionSum, usual) * scale);
        l.posEmpl = l.posCla + l.widCla;
        l.posQte = l.empl ? l.posEmpl + l.widEmpl : l.posEmpl;
        l.posPrix = l.posQte + l.widQte;
    }
    return l;
}

class Job
{
public:
    Job(frame::Printer &p, const StockListPrint &print) : p_(p), print_(print) {}

    void run(qint16 orientation, const std::function<bool(qint32)> &progress);

private:
    void heading();
    void titleLine();
    void centred(const QString &text, qint32 pos, qint32 width, bool endLine = false);
    void row(const db::EtatLine &line);
    QString cellText(Cell cell, const db::EtatLine &line) const;
    void grid();

    frame::Printer &p_;
    const StockListPrint &print_;
    Layout l_;
    qint32 left_ = 0, top_ = 0, pageRight_ = 0, pageBottom_ = 0;
    qint32 pageNo_ = 0;
    qint32 headTop_ = 0;
    QList<qint32> colEnds_;
    QString title_;
    QHash<qint32, QString> storage_;
};

void Job::run(qint16 orientation, const std::function<bool(qint32)> &progress)
{
    step("Swap");
    // The calibration describes the page upright (the page's own size when there is none
    // yet); a landscape page is that page turned.
    p_.setOrientation(1);
    frame::LoadPrinterMargins();
    p_.setOrientation(orientation);
    left_ = frame::PrnLeft;
    top_ = frame::PrnTop;
    qint32 right = frame::PrnRight, bottom = frame::PrnBottom;
    if (p_.Width() > p_.Height()) {
        std::swap(left_, top_);
        std::swap(right, bottom);
    }
    // Nothing is printed past the printable area.
    pageRight_ = qMin(right, qint32(p_.ScaleWidth()));
    pageBottom_ = qMin(bottom, qint32(std::lround(p_.ScaleHeight())));
    l_ = layOut(print_, left_, pageRight_);

    // The storage text of each stock line as stored now, read once for the whole job.
    if (l_.empl) {
        struct Place
        {
            qint32 id = 0;
            QString empl;
        };
        const auto places = db::queryRows<Place>(QStringLiteral("SELECT Sol_Id, Empl FROM Solde"), {},
                                                 [](const QSqlQuery &q, Place &r) {
                                                     r.id = q.value(0).toInt();
                                                     r.empl = q.value(1).toString().trimmed();
                                                 });
        for (const Place &r : places)
            storage_.insert(r.id, r.empl);
    }

    step("Printer Scale");
    p_.FontName = QStringLiteral("Times New Roman");
    p_.DrawWidth = 1;
    p_.CurrentX = 0;
    p_.CurrentY = 0;
    p_.FontBold = false;

    step("Impression");
    heading();
    if (!progress(pageNo_)) {
        p_.KillDoc();
        return;
    }
    step("ImpPrt detail ImpPrt");
    p_.FontBold = false;
    for (qint32 i = 1; i <= db::EtatCount; ++i) {
        row(db::EtatLines.at(i));
        step("Impression Fin Ligne ImpPrt");
        // The last line never starts a page.
        if (i < db::EtatCount && p_.CurrentY > pageBottom_ - p_.TextHeight()) {
            grid();
            p_.NewPage();
            heading();
        }
        if (!progress(pageNo_)) {
            p_.KillDoc();
            return;
        }
    }
    grid();
    core::IgnoreErrors([this] { p_.EndDoc(); });
}

void Job::heading()
{
    step("En Tete");
    ++pageNo_;
    if (pageNo_ == 1) titleLine();

    step("Impr en tete");
    p_.FontSize = 11;
    p_.FontBold = false;
    const QString emplTitle = core::SharedText(QStringLiteral("MMirl21388tit"));
    p_.ShrinkToFit(emplTitle, l_.widEmpl, 1);
    p_.FontTransparent = false;
    // The page number stands where it always has, unless it is too long to end on the page;
    // the title line stops short of it.
    const QString pageWord = core::ResString(QStringLiteral("BteAvert0402tit")) + u' ';
    const QString pageNumber = QString::number(pageNo_);
    const double pageX =
        qMin(double(pageRight_ - kPageNumberRoom), pageRight_ - p_.TextWidth(pageWord + pageNumber));
    p_.CurrentX = left_;
    p_.CurrentY = top_;
    p_.PrintOn(p_.Fitted(title_, pageX - left_ - kColumnGap));
    p_.CurrentX = pageX;
    p_.PrintOn(pageWord);
    p_.Print(pageNumber);

    p_.DrawWidth = 2;
    headTop_ = qint32(std::lround(p_.CurrentY));
    p_.FontTransparent = true;
    p_.Box(left_, headTop_ + 240, pageRight_, headTop_ + 600, kGrey, true);
    p_.DrawWidth = 3;
    p_.Line(left_, headTop_ + 240, pageRight_, headTop_ + 240, 0);
    p_.DrawWidth = 1;
    p_.Line(left_, headTop_ + 615, pageRight_, headTop_ + 615, 0);

    p_.CurrentY = headTop_ + 300;
    qint32 x = left_;
    colEnds_.clear();
    for (qsizetype k = 0; k < l_.captions.size(); ++k) {
        step("CaseSel_B");
        if (const CaptionColumn *c = l_.captions.at(k)) {
            const QString text = c->cell == Cell::Vintage ? core::SharedText(QStringLiteral("MMirl20362tit"))
                                                          : print_.colTitles.at(k);
            centred(text, x, l_.widths.at(k));
            x += l_.widths.at(k);
        }
        colEnds_.append(x);
    }
    if (l_.empl) centred(core::SharedText(QStringLiteral("MMirl21388tit")), l_.posEmpl, l_.widEmpl);
    if (l_.cla) centred(core::SharedText(QStringLiteral("MMirl20788tit")), l_.posCla, l_.widCla);
    centred(core::SharedText(QStringLiteral("MMirl20072lab")), l_.posQte, l_.widQte);
    centred(
        core::SharedText(print_.criteria ? QStringLiteral("MMirl20290tit") : QStringLiteral("MMirl20184tit")),
        l_.posPrix, l_.widPrix, true);
    p_.CurrentY = top_ + 1020;
    if (p_.FontSize > 10) p_.FontSize = 10;
    p_.FontBold = false;
}

void Job::titleLine()
{
    step("Page 1");
    QString t = core::RptPeriodCaption().trimmed();
    const QString &drink = reports::EtatDrink;
    const auto text = [](const char *key) { return core::ResString(QString::fromLatin1(key)); };
    if (drink == QLatin1String("1"))
        t += u' ' + text("BteAvert0214tit");
    else if (drink == QLatin1String("2"))
        t += u' ' + text("BteAvert0216tit") + u' ' + monthText(reports::EtatFrom) + u'\'';
    else if (drink == QLatin1String("4"))
        t += u' ' + text("BteAvert0220tit") + u' ' + monthText(reports::EtatFrom) + u' ' +
             text("BteAvert0222tit") + u' ' + monthText(reports::EtatTo) + u'\'';
    else if (drink == QLatin1String("5"))
        t += u' ' + text("BteAvert0224tit");
    else if (drink == QLatin1String("6"))
        t += u' ' + text("BteAvert0332tit");
    else if (drink == QLatin1String("7"))
        t += u' ' + text("BteAvert0334tit");
    step("Code Etat");
    if (!print_.criteria)
        t += QStringLiteral("  ") + text("BteAvert0226tit") + u' ' + QString::number(print_.sortNo);
    t += QStringLiteral("    ");
    t += QDate::currentDate().toString(core::DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy")
                                                                             : QStringLiteral("MM/dd/yyyy"));
    t += QStringLiteral("    ");
    static const QHash<QString, const char *> kModeTitles = {
        {QStringLiteral("0"), "BteAvert0506tit"}, {QStringLiteral("1"), "BteAvert0508tit"},
        {QStringLiteral("2"), "BteAvert0510tit"}, {QStringLiteral("3"), "BteAvert0512tit"},
        {QStringLiteral("A"), "BteAvert0512tit"}, {QStringLiteral("4"), "BteAvert0514tit"},
        {QStringLiteral("B"), "BteAvert0514tit"}, {QStringLiteral("5"), "BteAvert0516tit"},
        {QStringLiteral("C"), "BteAvert0516tit"}, {QStringLiteral("6"), "BteAvert0518tit"},
        {QStringLiteral("7"), "BteAvert1324tit"}, {QStringLiteral("8"), "BteAvert0640tit"},
        {QStringLiteral("9"), "BteAvert1972tit"}};
    if (const char *key = kModeTitles.value(EtatMode)) t += text(key);
    t += QStringLiteral("   ") + db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed() +
         QStringLiteral("   ") + db::CliDevise.DevCod.str();
    title_ = t;
}

void Job::centred(const QString &text, qint32 pos, qint32 width, bool endLine)
{
    // A title wider than its column (a long translation, a narrow portrait page) takes a
    // smaller size and then loses its end, rather than run into the next title; it stays
    // left of the page's right edge.
    const double size = p_.FontSize;
    const double room = width - kColumnGap;
    p_.PrintCentred(text, qMin(pos + width / 2.0, pageRight_ - room / 2), room, kSmallestSize, 1, endLine);
    p_.FontSize = size;
}

QString printedWineName(const QString &title, const QString &article, const QString &wine)
{
    const QString t = title.trimmed(), a = article.trimmed(), c = wine.trimmed();
    if (c.isEmpty() || c.at(0) == QChar(0)) return {};
    if (t == QLatin1String(".")) {
        if (a.isEmpty()) return c;
        QString name = a + u' ' + c;
        name[0] = name.at(0).toUpper();
        return name;
    }
    return a.isEmpty() ? t + u' ' + c : t + u' ' + a + u' ' + c;
}

QString Job::cellText(Cell cell, const db::EtatLine &line) const
{
    switch (cell) {
    case Cell::Country:
        return line.PayLib.trimmed();
    case Cell::Region:
        return line.TerLib.trimmed();
    case Cell::Colour:
        return line.LibCat.trimmed();
    case Cell::Appellation:
        return line.AppLib.trimmed();
    case Cell::Wine:
        return printedWineName(line.TitLib.str(), line.ArtLib.str(), line.CruLib.str());
    case Cell::Container:
        return line.LibCnt.trimmed();
    case Cell::Vintage:
        return line.MilLib.trimmed() == QLatin1String(".") ? QStringLiteral(" ") : line.MilLib.str();
    case Cell::Date:
        return db::dateFromDayNumber(line.Date).toString(QStringLiteral("dd/MM/yyyy"));
    }
    return {};
}

void Job::row(const db::EtatLine &line)
{
    step("Impression ChLig1_S");
    qint32 x = left_ + kCellInset;
    for (qsizetype k = 0; k < l_.captions.size(); ++k) {
        const CaptionColumn *c = l_.captions.at(k);
        if (!c) continue;
        step(c->step);
        // Every cell ends before the next column's rule; a vintage is never cut.
        const qint32 w = l_.widths.at(k);
        const double room = w - kCellInset - kColumnGap;
        const QString text = cellText(c->cell, line);
        if (c->cell == Cell::Vintage) {
            p_.PrintFigure(text, x, room, kSmallestSize, Qt::AlignLeft);
        } else {
            p_.CurrentX = x;
            p_.PrintOn(p_.Fitted(text, room));
        }
        x += w;
    }
    // The storage text and the classification keep to their columns as the other cells do.
    if (l_.empl) {
        step("Impression Emplacement ImpPrt");
        p_.CurrentX = l_.posEmpl + kCellInset;
        p_.PrintOn(p_.Fitted(storage_.value(line.Sol_Id), l_.widEmpl - kCellInset - kColumnGap));
    }
    if (l_.cla) {
        step("Impression Classement ImpPrt");
        const QString cla = line.ClaLib.trimmed();
        p_.CurrentX = l_.posCla + kCellInset;
        p_.PrintOn(cla == QLatin1String(".") ? QStringLiteral(" ")
                                             : p_.Fitted(cla, l_.widCla - kCellInset - kColumnGap));
    }
    step("Impression Quantité ImpPrt");
    const QString qte = line.QtéCnt == 0 ? QStringLiteral(" ") : QString::number(line.QtéCnt);
    p_.PrintFigure(qte, l_.posPrix - kCellInset, l_.widQte - kCellInset - kColumnGap, kSmallestSize);
    step("Impression PU ImpPrt");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double price = std::round(line.PrixUn * 100) / 100;
    const QString prix = price == 0 ? QStringLiteral(" ") : locale.toString(price, 'f', 2);
    // The next row comes one line of the rows' size lower, whatever size the price took.
    p_.PrintFigure(prix, pageRight_ - kPriceInset, l_.widPrix - kPriceInset - kColumnGap, kSmallestSize,
                   Qt::AlignRight, true);
}

void Job::grid()
{
    step("FinPage");
    const qint32 yEnd = qint32(std::lround(p_.CurrentY + 30));
    const qint32 yTop = headTop_ + 240;
    QList<qint32> xs{left_};
    xs += colEnds_;
    if (l_.empl) xs.append(l_.posEmpl);
    xs += {l_.posQte, l_.posPrix, pageRight_};
    for (qint32 x : xs)
        p_.Line(x, yTop, x, yEnd, 0);
    p_.Line(left_, yEnd, pageRight_, yEnd, 0);
}

} // namespace

void PrintStockList(frame::Printer &printer, const StockListPrint &print, const PrintChoice &choice,
                    const std::function<bool(qint32 page)> &progress)
{
    qint16 savedDuplex = 0;
    core::IgnoreErrors([&] {
        savedDuplex = printer.Duplex();
        // Bound on the long edge of the sheet as printed: a landscape print turns an upright
        // page.
        if (choice.duplex) printer.setDuplex(choice.portrait || printer.Width() > printer.Height() ? 2 : 3);
    });
    try {
        Job(printer, print).run(choice.portrait ? 1 : 2, progress);
    } catch (...) {
        core::IgnoreErrors([&] { printer.KillDoc(); });
        if (savedDuplex > 0) printer.setDuplex(savedDuplex);
        throw;
    }
    if (savedDuplex > 0) printer.setDuplex(savedDuplex);
}

} // namespace stock
