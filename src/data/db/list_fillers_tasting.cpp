// The wines of an appellation for the tasting windows: those with stock lines and those
// with tasting sheets, of any owner.

#include "data/db/list_filler.h"
#include "data/db/list_fillers.h"

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

namespace {

// The wines of the appellation (country, region and appellation of the App record) that
// `joined` (Solde or Deg) names, once each, by name.
PickList winesOfApp(const QString &joined)
{
    FillerSpec s = labelSpec(u"Cru", {}, {}, ClearRule::Keep, {App.Pay_Id, App.Ter_Id, App.App_Id});
    s.sql =
        QStringLiteral(
            "SELECT DISTINCT Cru.CruLib, Cru.Cru_Id, Cru.Eff_Chk, Titre.Tit_Id, Titre.TitLib, Titre.TitMaj, "
            "Art.Art_Id, Art.ArtLib, Art.ArtMaj FROM Cru "
            "INNER JOIN App ON App.App_Id = Cru.App_Id "
            "INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
            "INNER JOIN Pays ON Pays.Pay_Id = Cru.Pay_Id AND Pays.Pay_Id = App.Pay_Id "
            "INNER JOIN Terroir ON Terroir.Ter_Id = Cru.Ter_Id AND Terroir.Ter_Id = App.Ter_Id "
            "AND Terroir.Pay_Id = Pays.Pay_Id "
            "INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id "
            "INNER JOIN %1 ON Terroir.Ter_Id = %1.Ter_Id AND Pays.Pay_Id = %1.Pay_Id "
            "AND Cru.Cru_Id = %1.Cru_Id AND App.App_Id = %1.App_Id "
            "WHERE Pays.Pay_Id = ? AND Terroir.Ter_Id = ? AND App.App_Id = ? ORDER BY Cru.CruLib")
            .arg(joined);
    s.idColumn = QStringLiteral("Cru_Id");
    s.idForm = IdForm::Plain;
    s.flagColumn = QStringLiteral("Eff_Chk");
    // Title (none when it is "."), article, name. The title and article records are left
    // on those of the last wine listed.
    s.label.compose = [](const QueryRows &rows, int r) {
        Titre.Tit_Id = rows.value(r, QStringLiteral("Tit_Id")).toInt();
        QString title = textOf(rows, r, QStringLiteral("TitLib"));
        UnescapeApos(title);
        Titre.TitLib = title;
        Titre.TitMaj = rows.value(r, QStringLiteral("TitMaj")).toString();
        Art.Art_Id = rows.value(r, QStringLiteral("Art_Id")).toInt();
        QString article = textOf(rows, r, QStringLiteral("ArtLib"));
        UnescapeApos(article);
        Art.ArtLib = article;
        Art.ArtMaj = rows.value(r, QStringLiteral("ArtMaj")).toString();

        QString label;
        if (Titre.TitLib.trimmed() != QLatin1String(".")) label = Titre.TitLib.trimmed() + u' ';
        if (!Art.ArtLib.isBlank()) label += Art.ArtLib.trimmed() + u' ';
        return label + textOf(rows, r, QStringLiteral("CruLib")).trimmed();
    };
    return runFiller(s);
}

} // namespace

PickList FillCruStockedOfApp()
{
    return winesOfApp(QStringLiteral("Solde"));
}

PickList FillCruTastedOfApp()
{
    return winesOfApp(QStringLiteral("Deg"));
}

} // namespace db
