#include "ui/stock/cellar_book_print.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/racks.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "ui/stock/entry_coupons.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace stock {

namespace {

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

// A number in the sheet's formats: `decimals` digits after the point, zero as `zero`.
QString number(double value, int decimals, const QString &zero = QStringLiteral(" "))
{
    if (value == 0) return zero;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

class Job
{
public:
    Job(frame::Printer &p, const CellarBookPrint &print) : p_(p), print_(print) {}

    void run()
    {
        frame::LoadPrinterMargins();
        T_ = frame::PrnTop;
        L_ = frame::PrnLeft;
        R_ = frame::PrnRight;
        B_ = frame::PrnBottom;
        if (p_.Height() < p_.Width()) {
            std::swap(R_, B_);
            std::swap(T_, L_);
        }
        const double s = frame::PrnScale;
        const double P = frame::PrnLeft;
        C_[0] = std::round(P + 300 * s);
        C_[1] = std::round(P + 3210 * s);
        C_[2] = std::round(P + 3930 * s);
        C_[3] = std::round(P + 4650 * s);
        C_[4] = std::round(P + 5650 * s);
        C_[5] = std::round(P + 7150 * s);
        W_[1] = 720 * s;
        W_[2] = 720 * s;
        W_[3] = 1020 * s;
        W_[4] = 1500 * s;
        W_[5] = 4260 * s;
        decimals_ = db::CliDevise.Decim ? 2 : 0;
        const bool dayFirst = core::DateOrder == QLatin1String("E");
        dateFormat_ = dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
        today_ = QDate::currentDate().toString(dateFormat_);

        p_.FontName = QStringLiteral("Times New Roman");
        p_.FontSize = 11;
        p_.FontBold = false;
        p_.CurrentY = T_;
        p_.CurrentX = 0;
        p_.Print(QStringLiteral(" "));
        // The base size: the sample text fits the scaled 720 twips, down to 6 points.
        p_.ShrinkToFit(res("FmirlM0486tip"), 720 * s, 6);
        b_ = int(p_.FontSize);
        firstPage();
        table();
        notes();
        comment();
        racks();
        p_.EndDoc();
    }

private:
    void firstPage()
    {
        if (!print_.picture.isNull())
            p_.PaintPicture(print_.picture, L_, T_, kBookPictureWidth, kBookPictureHeight);
        p_.CurrentY = T_;
        p_.FontSize = b_ + 1;
        p_.FontBold = false;
        printPageLabel(R_ - 1020);
        p_.FontSize = b_ + 6;
        p_.FontBold = true;
        besidePicture(BookHeadingName(true), b_ + 2);
        p_.CurrentY += 240;
        p_.FontBold = false;
        p_.FontSize = b_ + 4;
        const db::SoldeRow &line = db::Solde;
        besidePicture(res("FmirlM0074lab") + QStringLiteral(": ") + number(line.QtéCnt, 0) + u' ' +
                          BookContainerWord(db::CntLibLang, line.QtéCnt) + u' ' + res("FmirlM0724lab") +
                          u' ' + today_,
                      b_ + 1);

        const double block = L_ + 3325;
        p_.FontSize = b_ + 1;
        p_.CurrentX = block;
        p_.CurrentY += 360;
        labelled(shared("MMirl20058tit"), db::CatLibLang.trimmed());
        p_.FontSize = b_ + 1;
        p_.CurrentX = block;
        labelled(shared("MMirl20060tit"), db::App.AppLib.trimmed());
        p_.FontBold = false;
        p_.Print();
        p_.CurrentX = block;
        p_.FontSize = b_ + 1;
        toTheRight(drinkingText(line));
        p_.Print();
        p_.CurrentX = block;
        toTheRight(res("FmirlM0104lab") + QStringLiteral(": ") + number(line.PrixUn, 2) + u' ' +
                   db::CliDevise.DevCod.str());
        p_.CurrentX = block;
        toTheRight(shared("MMirl21388tit") + QStringLiteral(": ") + line.Empl.str());
        p_.CurrentX = R_ - 4320;
        p_.PrintOn(res("FmirlM2598lab") + QStringLiteral(" :"));
        p_.CurrentX += 300;
        const double xg = p_.CurrentX;
        if (print_.grapes.isEmpty()) p_.Print();
        for (const auto &[name, percent] : print_.grapes) {
            // The name ends a blank before its share, which ends at the right limit.
            const double share = R_ - p_.TextWidth(percent);
            p_.PrintOn(p_.Fitted(name, share - blank() - xg));
            p_.CurrentX = share;
            p_.Print(percent);
            p_.CurrentX = xg;
        }
        p_.Print();
        p_.Print();
        if (p_.CurrentY < T_ + 3855) p_.CurrentY = T_ + 4000;
    }

    double blank() const { return p_.TextWidth(QStringLiteral(" ")); }

    // Centred between the picture's area and the right edge, in a smaller size down to
    // `smallest` when it is wider than that, and cut at its end when it is wider still.
    void besidePicture(const QString &text, double smallest)
    {
        p_.PrintCentred(text, (R_ - L_ - 2825) / 2 + L_ + 2825, R_ - L_ - 2825, smallest, 1, true);
    }
    // From the current position, cut at the right limit; ends the line.
    void toTheRight(const QString &text) { p_.Print(p_.Fitted(text, R_ - p_.CurrentX)); }
    // The page label and the page number, at x, or ending at the right limit when it would
    // pass it; ends the line.
    void printPageLabel(double x)
    {
        const QString label = res("FmirlM0402tit") + u' ' + QString::number(page_);
        p_.CurrentX = std::min(x, R_ - p_.TextWidth(label));
        p_.Print(label);
    }
    // A caption and its value in bold, two points larger and raised 15 twips to stand on the
    // same line; the next line starts a whole line below the caption's.
    void labelled(const QString &caption, const QString &value)
    {
        p_.PrintOn(caption + QStringLiteral(": "));
        p_.FontSize = b_ + 2;
        p_.FontBold = true;
        p_.CurrentY -= 15;
        toTheRight(value);
        p_.CurrentY += 15;
        p_.FontBold = false;
    }
    QString drinkingText(const db::SoldeRow &line) const
    {
        const auto month = [](qint32 yyyymm) {
            const QString digits = QString::number(yyyymm);
            return digits.right(2) + u'/' + digits.left(4);
        };
        QString text = res("FmirlM0404lab");
        if (line.Apres != 0) text += u' ' + month(line.Apres);
        text += u' ' + res("FmirlM0406lab");
        if (line.Avant != 0) text += u' ' + month(line.Avant);
        text += QStringLiteral(", ") + res("FmirlM2198lab") + QStringLiteral(" : ");
        if (line.QtéCnd != 0) text += u' ' + QString::number(line.QtéCnd);
        text += QStringLiteral(", ") + res("FmirlM0280lab") + QStringLiteral(" : ");
        if (line.MntOri != 0) {
            const qint32 first = qint32(line.MntOri);
            text += u' ' + QString::number(first) + QStringLiteral("  ") +
                    QString::number(qRound((line.MntOri - first) * 10000));
        }
        return text;
    }

    // Right-aligned to end 30 twips before the position, and to start 30 twips after the
    // rule before it (a smaller size, never cut, when it is wider); stays on the line.
    void endingAt(double position, double rule, const QString &text)
    {
        p_.PrintFigure(text, position - 30, position - rule - 60, 6);
    }

    bool pageFull() const { return p_.CurrentY > B_ - p_.TextHeight(QStringLiteral("A")); }

    void newPage()
    {
        p_.NewPage();
        p_.FontSize = b_ + 1;
        p_.CurrentX = L_ + 500;
        p_.CurrentY = T_;
        p_.PrintOn(today_);
        const double dateEnd = p_.CurrentX + blank();
        ++page_;
        const double labelAt =
            std::min(R_ - L_ - 1020, R_ - p_.TextWidth(res("FmirlM0402tit") + u' ' + QString::number(page_)));
        p_.FontSize = b_ + 6;
        p_.FontBold = true;
        // Centred on half the width, between the date and the page label.
        const double middle = (R_ - L_) / 2;
        const QString name =
            p_.FittedLines(BookHeadingName(false),
                           2 * std::min(middle - dateEnd, labelAt - middle) - 2 * blank(), b_ + 2)
                .constFirst();
        p_.CurrentX = middle - p_.TextWidth(name) / 2;
        p_.PrintOn(name);
        p_.FontSize = b_ + 1;
        p_.FontBold = false;
        printPageLabel(R_ - L_ - 1020);
        p_.CurrentY += 240;
        p_.FontSize = b_ + 1;
    }

    void tableHeader()
    {
        y0_ = p_.CurrentY;
        p_.FontSize = b_;
        p_.Line(C_[0], y0_, R_, y0_);
        p_.CurrentY += 60;
        const QString currency = u' ' + db::CliDevise.DevCod.str();
        const QString headers[] = {res("FmirlM0486tit"), res("FmirlM0488tit"),
                                   res("FmirlM0490tit") + currency, res("FmirlM0492tit") + currency,
                                   res("FmirlM0494tit")};
        // Each title is centred in its column and kept 30 twips off the column's rules: in a
        // smaller size, or on two lines, where it is wider.
        const double y = p_.CurrentY;
        double below = y;
        for (int k = 0; k < 5; ++k) {
            const double centre = C_[k + 1] + W_[k + 1] / 2;
            const double next = k < 4 ? C_[k + 2] : R_;
            const double room = 2 * std::min(centre - C_[k + 1], next - centre) - 60;
            p_.FontSize = b_;
            p_.CurrentY = y;
            p_.PrintCentred(headers[k], centre, room, 6, 2, true);
            below = std::max(below, p_.CurrentY);
        }
        p_.FontSize = b_;
        p_.CurrentY = below;
        p_.Line(C_[0], p_.CurrentY, R_, p_.CurrentY);
        p_.CurrentY += 60;
    }

    // The page-full test inside the table: a full page closes the table, and the table goes
    // on under its header on a new page.
    void tableGoesOn()
    {
        if (!pageFull()) return;
        tableClosing();
        newPage();
        tableHeader();
    }

    void tableClosing()
    {
        for (const double x : {C_[0], C_[1], C_[2], C_[3], C_[4], C_[5], R_})
            p_.Line(x, y0_, x, p_.CurrentY);
        p_.Line(C_[0], p_.CurrentY, R_, p_.CurrentY);
    }

    void table()
    {
        qint32 entries = 0, exits = 0;
        double lastPrice = 0;
        // The frame of an empty table is closed under its header all the same.
        tableHeader();
        const int priceDecimals = decimals_;
        for (const BookMovement &m : print_.movements) {
            tableGoesOn();
            endingAt(C_[1], C_[0],
                     res(m.exit ? "FmirlM0480lab" : "FmirlM0478lab") + u' ' + m.date.toString(dateFormat_));
            if (m.exit)
                endingAt(C_[3], C_[2], number(m.quantity, 0, QString()));
            else
                endingAt(C_[2], C_[1], number(m.quantity, 0, QString()));
            (m.exit ? exits : entries) += m.quantity;
            endingAt(C_[4], C_[3], number(m.PrixUn, priceDecimals));
            lastPrice = m.PrixUn;
            endingAt(C_[5], C_[4], number(m.quantity * m.PrixUn, priceDecimals));
            p_.Print();
        }
        // The totals and the stock line are kept on the page as the movement lines are.
        p_.Print();
        tableGoesOn();
        p_.CurrentX = C_[0] + 240;
        p_.PrintOn(p_.Fitted(res("FmirlM0482lab"), C_[1] - 30 - p_.CurrentX));
        endingAt(C_[2], C_[1], number(entries, 0, QString()));
        endingAt(C_[3], C_[2], number(exits, 0, QString()));
        endingAt(C_[4], C_[3], number(lastPrice, priceDecimals));
        p_.Print();
        p_.Print();
        tableGoesOn();
        endingAt(C_[1], C_[0], res("FmirlM0484lab") + u' ' + today_);
        const qint32 balance = entries - exits;
        endingAt(C_[2], C_[1], number(balance, 0, QString()));
        endingAt(C_[4], C_[3], number(db::Solde.PrixUn, priceDecimals));
        endingAt(C_[5], C_[4], number(balance * db::Solde.PrixUn, priceDecimals));
        p_.Print();
        tableClosing();
    }

    // A section's title at L + 500, bold and underlined, on a new page when the page is full,
    // then a blank line.
    void sectionTitle(const QString &title)
    {
        const auto titleFont = [this] {
            p_.FontBold = true;
            p_.FontUnderline = true;
            p_.FontSize = b_ + 1;
        };
        titleFont();
        if (pageFull()) {
            newPage();
            titleFont();
        }
        p_.CurrentX = L_ + 500;
        toTheRight(title);
        p_.FontBold = false;
        p_.FontUnderline = false;
        p_.Print();
    }

    // A paragraph from x, whole when it is at most `room` wide, else cut by characters into
    // lines: a line ends as soon as it is 100 twips short of the room or more, and before a
    // character that would take it past the room. Each line goes on a new page when the page
    // is full.
    void paragraph(const QString &text, double x, double room)
    {
        const auto printLine = [&](const QString &line) {
            if (pageFull()) newPage();
            p_.CurrentX = x;
            p_.Print(line);
        };
        if (p_.TextWidth(text) <= room) {
            printLine(text);
            return;
        }
        QString line;
        for (const QChar c : text) {
            if (!line.isEmpty() && p_.TextWidth(line + c) > room) {
                printLine(line);
                line.clear();
            }
            line += c;
            if (p_.TextWidth(line) >= room - 100) {
                printLine(line);
                line.clear();
            }
        }
        if (!line.isEmpty()) printLine(line);
    }

    void notes()
    {
        p_.Print();
        p_.Print();
        sectionTitle(res("FmirlM0408lab"));
        const QString text = db::Cru.CruCom.trimmed() + QStringLiteral("\r\n") + print_.notes.trimmed();
        QString all = text;
        all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString &part : all.split(u'\n'))
            paragraph(part, L_ + 500, R_ - L_ - 500);
    }

    // The wine's comment starts at the left margin, as every other text of the sheet.
    void comment()
    {
        p_.Print();
        p_.Print();
        sectionTitle(res("FmirlM0494lab") + u':');
        paragraph(db::Cru.CruCom.str(), L_, R_ - L_);
        p_.Print();
        p_.Print();
    }

    void racks()
    {
        sectionTitle(shared("MMirl21388tit") + u':');
        for (const QString &rack : print_.racks) {
            if (pageFull()) newPage();
            p_.FontUnderline = true;
            p_.CurrentX = L_ + 500;
            toTheRight(rack);
            p_.FontUnderline = false;
            db::Rng.Nom = rack;
            db::RngTmpPath = db::rngTmpPath();
            db::RngFindNom(db::Rng, true);
            db::Solde.Sol_Id = core::CurSol;
            int onLine = 0;
            p_.CurrentX = L_ + 500;
            for (const db::PickItem &cell : db::FillRDtOfSolRng().items) {
                // Twelve positions to the first line, thirteen to the next ones, fewer where
                // the next would pass the right limit.
                const QString position = cell.label + QString(5, u' ');
                if (++onLine > 12 ||
                    (p_.CurrentX > L_ + 500 && p_.CurrentX + p_.TextWidth(cell.label.trimmed()) > R_)) {
                    p_.Print();
                    onLine = 0;
                    p_.CurrentX = L_ + 500;
                }
                if (pageFull()) {
                    newPage();
                    p_.CurrentX = L_ + 500;
                }
                p_.PrintOn(position);
            }
            p_.Print();
        }
    }

    frame::Printer &p_;
    const CellarBookPrint &print_;
    double T_ = 0, L_ = 0, R_ = 0, B_ = 0;
    double C_[6] = {};
    double W_[6] = {};
    double y0_ = 0;
    int b_ = 11;
    int decimals_ = 2;
    qint32 page_ = 1;
    QString dateFormat_;
    QString today_;
};

} // namespace

QSize BookPicturePixels()
{
    const auto pixels = [](int twips) { return (twips * kBookPictureDpi + 720) / 1440; };
    return {pixels(kBookPictureWidth), pixels(kBookPictureHeight)};
}

QString BookHeadingName(bool withVintage)
{
    return couponWineLine({db::Titre.TitLib.str(),
                           db::Art.ArtLib.str(),
                           db::Cru.CruLib.str(),
                           withVintage ? db::Mill.MilLib.str() : QStringLiteral("."),
                           {},
                           {}})
        .trimmed();
}

void PrintCellarBook(frame::Printer &printer, const CellarBookPrint &print)
{
    try {
        Job(printer, print).run();
    } catch (...) {
        core::IgnoreErrors([&] { printer.KillDoc(); });
        throw;
    }
}

} // namespace stock
