/*
 * Reads the currency table for its window, turns typed rates and dates into stored form, and
 * writes one row. A typed text goes through ReadRate or ReadDateOfEffect, whose empty result means
 * it is refused; SaveCurrency takes the draft's values without checking them again. It tests the
 * code and date for a duplicate, writes and commits in one transaction, and only then updates the
 * shared record and the draft.
 */
#include "data/wines/currency_table_save.h"

#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/db_error.h"
#include "data/db/reference_records.h"
#include "data/db/table_state.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace wines {

QVector<CurrencyItem> CurrencyItems()
{
    return db::queryRows<CurrencyItem>(
        QStringLiteral("SELECT Dev_Id, DevCod FROM Devise ORDER BY DevCod, DatEff, Dev_Id"), {},
        [](const QSqlQuery &q, CurrencyItem &item) {
            item.id = q.value(0).toInt();
            item.code = db::Fixed<3>(q.value(1).toString()).str();
        });
}

QString ReferenceCurrencyLabel()
{
    // Several rows may have rate 1; the lowest Dev_Id wins. A blank label falls back to the code,
    // and a blank code to "Euro".
    const QVector<QString> rows = db::queryRows<QString>(
        QStringLiteral("SELECT DevLib, DevCod FROM Devise WHERE Taux = 1 ORDER BY Dev_Id LIMIT 1"), {},
        [](const QSqlQuery &q, QString &label) {
            label = q.value(0).toString().trimmed();
            if (label.isEmpty()) label = q.value(1).toString().trimmed();
        });
    return rows.isEmpty() || rows.first().isEmpty() ? QStringLiteral("Euro") : rows.first();
}

std::optional<double> ReadRate(const QString &text)
{
    QString typed = core::CommaToDot(text);
    // Blanks inside the number go too, so "1 234,5" reads as 1234.5.
    typed.removeIf([](QChar c) { return c.isSpace(); });
    // A rate converts every price of an owner: the whole text must be a number, and above 0.
    bool ok = false;
    const double rate = typed.toDouble(&ok);
    if (!ok || !std::isfinite(rate) || rate <= 0) return std::nullopt;
    return rate;
}

std::optional<QString> ReadDateOfEffect(const QString &text, bool dayFirst)
{
    // Any single non-digit separates the parts, so "3.4.2024" with the day first gives "20240403".
    // The year needs four digits.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\D(\\d{1,2})\\D(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const int first = m.captured(1).toInt();
    const int second = m.captured(2).toInt();
    const int year = m.captured(3).toInt();
    // Must come before the QDate test, which would refuse a date made of zeros.
    if (first == 0 && second == 0 && year == 0) return QStringLiteral("00000000");
    const QDate date(year, dayFirst ? second : first, dayFirst ? first : second);
    if (!date.isValid()) return std::nullopt;
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString DateOfEffectText(const QString &stored, bool dayFirst)
{
    // Padding or cutting to 8 characters keeps the slices at full width, even for an empty date.
    // "00000000" shows as "00/00/0000", which ReadDateOfEffect accepts back.
    const QString s = stored.leftJustified(8, u' ', true);
    const QString day = s.mid(6, 2), month = s.mid(4, 2), year = s.left(4);
    return dayFirst ? day + u'/' + month + u'/' + year : month + u'/' + day + u'/' + year;
}

CurrencySaved SaveCurrency(CurrencyDraft &draft)
{
    db::DeviseRow row;
    row.Dev_Id = draft.id;
    row.DevCod = draft.code;
    row.DevLib = draft.label;
    row.Taux = draft.rate;
    row.Decim = draft.decimals;
    row.DatEff = draft.dateOfEffect;
    // Built from the record's fields rather than the draft, so that the duplicate test and the
    // search for the new row compare the values being written.
    const QVariantList key = {db::storedText(row.DevCod.str(), 3), db::storedText(row.DatEff.str(), 8)};
    db::Transaction transaction;
    // The unique key of the table: one row per code and date of effect.
    if (db::scalar(
            QStringLiteral("SELECT count(*) FROM Devise WHERE DevCod = ? AND DatEff = ? AND Dev_Id <> ?"),
            key + QVariantList{row.Dev_Id})
            .toInt() > 0)
        return CurrencySaved::CodeAndDateTaken;
    if (row.Dev_Id == 0) {
        db::DeviseAdd(row);
        // The pair was just found to be free, so it identifies the added row and gives its id.
        row.Dev_Id =
            db::scalar(QStringLiteral("SELECT Dev_Id FROM Devise WHERE DevCod = ? AND DatEff = ?"), key)
                .toInt();
    } else {
        // The update rewrites the row the last find stands on.
        db::DeviseRow at;
        // A separate record does the find, so the values waiting in row are not overwritten by the
        // stored ones.
        at.Dev_Id = row.Dev_Id;
        db::DeviseFindId(at);
        if (db::DeviseState.Status != 0)
            throw db::DbError(db::dberr::RowNotFound,
                              QStringLiteral("The currency is no longer in the data file."));
        db::DeviseUpdate(row);
    }
    transaction.commit();
    db::Devise = row;
    draft.id = row.Dev_Id;
    return CurrencySaved::Written;
}

} // namespace wines
