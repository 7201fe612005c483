/*
 * Describes the data file's tables, columns, indexes and relations as constant lists, built on
 * first use and searched by name. TableBuilder gathers one table through chained calls, and
 * makeTables() lines the results up. makeRelations() turns the static rows into records, and
 * makeLinks() adds the references that carry no relation. Several builder calls change the column
 * or index added last, so their place in a chain matters. The finders return pointers into these
 * lists, or null when nothing matches.
 */
#include "data/db/schema.h"

namespace db::schema {

namespace {

// Builds one table entry: columns in table order, then its indexes.
class TableBuilder
{
public:
    // `since` is the version the table first appears in. It also sets the lowest version for its
    // columns, so it has to be known before the first column is added.
    explicit TableBuilder(QStringView name, int since = 1)
    {
        t_.name = name.toString();
        t_.since = since;
    }

    // `size` is the width in characters. The other kinds pass 0, having no width to give.
    TableBuilder &text(QStringView name, int size, int since = 1)
    {
        return add(name, Kind::Text, size, since);
    }
    TableBuilder &lng(QStringView name, int since = 1) { return add(name, Kind::Long, 0, since); }
    TableBuilder &single(QStringView name) { return add(name, Kind::Single, 0, 1); }
    TableBuilder &dbl(QStringView name, int since = 1) { return add(name, Kind::Double, 0, since); }
    TableBuilder &yesNo(QStringView name, int since = 1) { return add(name, Kind::YesNo, 0, since); }
    TableBuilder &memo(QStringView name) { return add(name, Kind::Memo, 0, 1); }
    TableBuilder &binary(QStringView name) { return add(name, Kind::Binary, 0, 1); }
    // The column is marked after it is added, so that idColumn() can find it by the mark rather
    // than by its place: in App it is the fifth column, in Cmnt the first.
    TableBuilder &id(QStringView name)
    {
        add(name, Kind::Long, 0, t_.since);
        t_.columns.last().id = true;
        return *this;
    }
    // The stamp column that ends every table: the row's date and time of writing.
    TableBuilder &stamp(QStringView name) { return text(name, 16, t_.since); }
    // The six ids of a wine identity.
    TableBuilder &wineIdentity()
    {
        // The order is the same as in uniqueOnWineIdentity(), which names these columns again for
        // the index. A change to one list has to be made in the other.
        for (const char16_t *c : {u"Pay_Id", u"Ter_Id", u"Cat_Id", u"App_Id", u"Cru_Id", u"Mil_Id"})
            lng(c, t_.since);
        return *this;
    }
    // A label and short label for each interface language (F S E G D P I C).
    TableBuilder &languagePairs(const QString &lib, const QString &lab, int since)
    {
        // Label and short label alternate: "CntLib" and "CntLAb" give CntLibF, CntLAbF, CntLibS,
        // CntLAbS and so on, 16 columns in all. The letters' order is therefore the column order
        // in the table.
        for (const QChar l : QStringLiteral("FSEGDPIC")) {
            addNamed(lib + l, Kind::Text, 32, since);
            addNamed(lab + l, Kind::Text, 8, since);
        }
        return *this;
    }
    // Lets the column added just before stay empty. It must directly follow that column in the
    // chain, and needs at least one column to be there: last() on an empty list is not allowed.
    TableBuilder &nullable()
    {
        t_.columns.last().nullable = true;
        return *this;
    }
    // Gives the column added just before the version at which it ends. In Sortie and RDt that is
    // the same number as the `since` of the column that takes over.
    TableBuilder &until(int version)
    {
        t_.columns.last().until = version;
        return *this;
    }
    // The index on the table's main key. Its columns need not hold the id: several tables use the
    // name here and put the id in an index of its own.
    TableBuilder &primary(const char16_t *name, std::initializer_list<const char16_t *> cols)
    {
        return index(name, true, cols);
    }
    // Goes through index() with the primary mark off, and leaves the lookup mark untouched; that
    // is what tells it from lookup().
    TableBuilder &unique(const char16_t *name, std::initializer_list<const char16_t *> cols)
    {
        return index(name, false, cols);
    }
    // The shared step behind primary(), unique() and lookup(). Column order is kept as given, and
    // it matters to the engine, which can use an index from its first column onward. The names are
    // not checked against the table's columns, so a misspelt one passes unnoticed here.
    TableBuilder &index(const char16_t *name, bool isPrimary, std::initializer_list<const char16_t *> cols)
    {
        Index ix;
        ix.name = QString::fromUtf16(name);
        ix.primary = isPrimary;
        for (const char16_t *c : cols)
            ix.columns.append(QString::fromUtf16(c));
        t_.indexes.append(ix);
        return *this;
    }
    // An index that lets the finders reach the rows of these columns without reading the table.
    TableBuilder &lookup(const char16_t *name, std::initializer_list<const char16_t *> cols)
    {
        index(name, false, cols);
        // index() has just appended the entry, so the last one is the one to mark.
        t_.indexes.last().lookup = true;
        return *this;
    }
    // Puts the six wine identity columns between `before` and `after`. With nothing before and
    // Cla_Id after, ClaVin's index has seven columns and a wine can carry several classifications;
    // with both empty, as in Cmnt, the index is on the wine identity alone.
    TableBuilder &uniqueOnWineIdentity(const char16_t *name, std::initializer_list<const char16_t *> before,
                                       std::initializer_list<const char16_t *> after)
    {
        Index ix;
        ix.name = QString::fromUtf16(name);
        for (const char16_t *c : before)
            ix.columns.append(QString::fromUtf16(c));
        ix.columns << QStringLiteral("Pay_Id") << QStringLiteral("Ter_Id") << QStringLiteral("Cat_Id")
                   << QStringLiteral("App_Id") << QStringLiteral("Cru_Id") << QStringLiteral("Mil_Id");
        for (const char16_t *c : after)
            ix.columns.append(QString::fromUtf16(c));
        t_.indexes.append(ix);
        return *this;
    }
    // Gives access to the fields that have no call of their own here, such as those set on the
    // password column.
    Table &table() { return t_; }
    // Lets a whole chain or a named builder be appended with `out <<`. The table is copied, so
    // later changes to the builder do not reach the list.
    operator Table() const { return t_; } // NOLINT: the builder stands for its table

private:
    TableBuilder &add(QStringView name, Kind kind, int size, int since)
    {
        return addNamed(name.toString(), kind, size, since);
    }
    TableBuilder &addNamed(const QString &name, Kind kind, int size, int since)
    {
        Column c;
        c.name = name;
        c.kind = kind;
        c.size = size;
        // A column cannot be older than its table: in Met, which starts at 5, MetLib is given 1
        // and gets 5, while CruMet's Cli_Id asks for 6 and keeps it.
        c.since = std::max(since, t_.since);
        t_.columns.append(c);
        return *this;
    }
    Table t_;
};

// The ids of owner, wine identity, container and packaging that entries, exits and stock
// lines carry side by side.
void stockKey(TableBuilder &b)
{
    // Adds nine columns after whatever the builder already holds, so callers add the row's id
    // first. Solde's index IdSol spells out the same nine names and has to follow any change made
    // here.
    b.lng(u"Cli_Id").wineIdentity().lng(u"Cnt_Id").lng(u"Cnd_Id");
}

// Makes the entries in the order tables() shows them. The order of calls within a chain is the
// column order. Each chain holds one id() and one stamp(), the stamp coming after the other
// columns.
QVector<Table> makeTables()
{
    QVector<Table> out;

    // The main key is the name with its country and region, so one name can stand in two regions.
    // The id has its own index, because other tables refer to it.
    out << TableBuilder(u"App")
               .text(u"AppLib", 32)
               .text(u"AppLab", 8)
               .lng(u"Pay_Id")
               .lng(u"Ter_Id")
               .id(u"App_Id")
               .stamp(u"AppMaj")
               .primary(u"AppId", {u"AppLib", u"Pay_Id", u"Ter_Id"})
               .unique(u"IdApp", {u"App_Id"})
               // An appellation is found by its name within its region, whatever its country.
               .lookup(u"AppLibTer", {u"AppLib", u"Ter_Id"});

    out << TableBuilder(u"Art")
               .text(u"ArtLib", 16)
               .id(u"Art_Id")
               .stamp(u"ArtMaj")
               .primary(u"ArtId", {u"ArtLib"})
               .unique(u"IdArt", {u"Art_Id"});

    // Present from version 2, which its columns take over without saying so. Its one index is on
    // the id; the label has none.
    out << TableBuilder(u"Cepage", 2)
               .text(u"CepLib", 32)
               .text(u"CepLab", 8)
               .id(u"Cep_Id")
               .stamp(u"CepMaj")
               .primary(u"CepId", {u"Cep_Id"});

    out << TableBuilder(u"Classement", 5)
               .text(u"ClaLib", 32)
               .text(u"ClaLab", 8)
               .id(u"Cla_Id")
               .stamp(u"ClaMaj")
               .unique(u"IdCla", {u"Cla_Id"})
               .primary(u"ClaId", {u"ClaLib"});

    // One row ties a wine identity to a classification. The row's own id is the main key, and the
    // second index is on the wine identity followed by Cla_Id.
    out << TableBuilder(u"ClaVin", 5)
               .id(u"CVn_Id")
               .wineIdentity()
               .lng(u"Cla_Id")
               .stamp(u"CVnMaj")
               .primary(u"CVnId", {u"CVn_Id"})
               .uniqueOnWineIdentity(u"IdCVn", {}, {u"Cla_Id"});

    // Monnaie holds the id of a Devise row, as the relation Dev_Cli shows, although its name does
    // not follow the pattern of the other references.
    out << TableBuilder(u"Client")
               .text(u"Nom", 32)
               .text(u"Prénom", 32)
               .text(u"Adr1", 32)
               .lng(u"Monnaie")
               .id(u"Cli_Id")
               .stamp(u"CliMaj")
               .unique(u"IdCli", {u"Cli_Id"})
               .primary(u"CliId", {u"Nom", u"Prénom"});

    // Sor_Id holds the MvS_Id of an exit in Sortie. Being the sole column of IdCSr, it allows one
    // comment per exit. nullable() applies to CSrtxt, the column just before it.
    out << TableBuilder(u"CmtSor", 3)
               .id(u"CSr_Id")
               .lng(u"Sor_Id")
               .text(u"CSrtxt", 255)
               .nullable()
               .stamp(u"CSrMaj")
               .primary(u"CSrId", {u"CSr_Id"})
               .unique(u"IdCSr", {u"Sor_Id"});

    // IdCom is on the wine identity alone, so a wine has one note. Of the six ids, Cat_Id is the
    // one without a relation; makeLinks() adds its link.
    out << TableBuilder(u"Cmnt")
               .id(u"Com_Id")
               .wineIdentity()
               .memo(u"ComLib")
               .nullable()
               .stamp(u"ComMaj")
               .primary(u"ComId", {u"Com_Id"})
               .uniqueOnWineIdentity(u"IdCom", {}, {});

    // Cnt_Id names the container the packaging is made for, a row of Cont.
    out << TableBuilder(u"Cond")
               .text(u"CndLib", 32)
               .text(u"CndLab", 8)
               .lng(u"QtéCnd")
               .id(u"Cnd_Id")
               .lng(u"Cnt_Id")
               .stamp(u"CndMaj")
               .primary(u"CndId", {u"CndLib"})
               .unique(u"IdCnd", {u"Cnd_Id"});

    {
        TableBuilder b(u"Cont");
        // The plain labels come first and exist from version 1; the labels by language follow from
        // version 6.
        b.text(u"CntLib", 32)
            .text(u"CntLab", 8)
            .languagePairs(QStringLiteral("CntLib"), QStringLiteral("CntLAb"), 6);
        b.single(u"CntVol").id(u"Cnt_Id").stamp(u"CntMaj");
        b.unique(u"IdCnt", {u"Cnt_Id"}).primary(u"CntId", {u"CntLib"});
        out << b;
    }
    {
        TableBuilder b(u"Categ");
        // The plain short label is spelt CatLAb here and CntLab in Cont. The finders ignore letter
        // case, but an exact comparison of names would not.
        b.text(u"CatLib", 32)
            .text(u"CatLAb", 8)
            .languagePairs(QStringLiteral("CatLib"), QStringLiteral("CatLAb"), 6);
        b.id(u"Cat_Id").stamp(u"CatMaj");
        b.unique(u"IdCat", {u"Cat_Id"}).primary(u"CatId", {u"CatLib"});
        out << b;
    }

    // The main key joins the name to its country, region and appellation, so the same name may
    // occur under several appellations. Art_Id and Tit_Id lie outside it: two wines that differ
    // just in these would have the same key.
    out << TableBuilder(u"Cru")
               .text(u"CruLib", 32)
               .text(u"CruLab", 8)
               .text(u"CruCom", 64)
               .id(u"Cru_Id")
               .lng(u"Pay_Id")
               .lng(u"Ter_Id")
               .lng(u"App_Id")
               .lng(u"Tit_Id")
               .lng(u"Art_Id")
               .yesNo(u"Eff_Chk", 6)
               .stamp(u"CruMaj")
               .primary(u"CruId", {u"CruLib", u"Pay_Id", u"Ter_Id", u"App_Id"})
               .unique(u"IdCru", {u"Cru_Id"})
               // A wine is found by its name within its appellation, whatever its region.
               .lookup(u"CruLibApp", {u"CruLib", u"App_Id"});

    // Cou_Id refers to Categ.Cat_Id, as the relation Cat_CCr states. The column names differ, so
    // the target cannot be worked out from the name.
    out << TableBuilder(u"CruCep", 2)
               .lng(u"Cru_Id")
               .lng(u"Cep_Id")
               .lng(u"Cou_Id", 6)
               .dbl(u"CepPro")
               .id(u"CCr_Id")
               .stamp(u"CCrMaj")
               .primary(u"CCrId", {u"CCr_Id"});

    // Cli_Id comes one version after the table itself. It ends IdCMt, which lets several owners
    // keep the same pairing for the same wine.
    out << TableBuilder(u"CruMet", 5)
               .id(u"CMt_Id")
               .wineIdentity()
               .lng(u"Met_Id")
               .lng(u"TMt_Id")
               .lng(u"Cli_Id", 6)
               .stamp(u"CMtMaj")
               .primary(u"CMtId", {u"CMt_Id"})
               .uniqueOnWineIdentity(u"IdCMt", {}, {u"Met_Id", u"TMt_Id", u"Cli_Id"});

    {
        TableBuilder b(u"Deg");
        // The row's id and owner come before the wine identity, and the check columns follow it.
        b.id(u"Deg_Id").lng(u"Cli_Id").wineIdentity();
        // One yes/no column per box of the tasting sheet; the last six came later.
        for (int i = 1; i <= 70; ++i) {
            // The number is padded to two digits: 7 gives Check07 and 70 gives Check70.
            const QString name = QStringLiteral("Check%1").arg(i, 2, 10, QLatin1Char('0'));
            // Columns 1 to 64 date from version 1, and 65 to 70 from version 6.
            b.yesNo(name, i > 64 ? 6 : 1);
        }
        b.stamp(u"DegMaj");
        // The owner leads the index, so each owner can have one sheet for a wine identity.
        b.primary(u"DegId", {u"Deg_Id"}).uniqueOnWineIdentity(u"IdDeg", {u"Cli_Id"}, {});
        out << b;
    }

    // IdDev pairs DevCod with DatEff, so a currency may have several rows, each under its own
    // DatEff. Client.Monnaie points to one of these rows by Dev_Id.
    out << TableBuilder(u"Devise")
               .text(u"DevLib", 32)
               .text(u"DevCod", 3)
               .dbl(u"Taux")
               .yesNo(u"Decim")
               .text(u"DatEff", 8)
               .id(u"Dev_Id")
               .stamp(u"DevMaj")
               .primary(u"DevId", {u"Dev_Id"})
               .unique(u"IdDev", {u"DevCod", u"DatEff"});

    // nullable() applies to EtiImg, so a row may exist without its image. IdEti allows one row per
    // wine identity.
    out << TableBuilder(u"Etiquet")
               .id(u"Eti_Id")
               .wineIdentity()
               .binary(u"EtiImg")
               .nullable()
               .stamp(u"EtiMaj")
               .primary(u"EtiId", {u"Eti_Id"})
               .uniqueOnWineIdentity(u"IdEti", {}, {});

    // FouNom is the main key, so two suppliers cannot share a name. TFo_Id refers to the
    // supplier's type in TypFou.
    out << TableBuilder(u"Fournisseur")
               .text(u"FouNom", 32)
               .text(u"FouAdr", 32)
               .text(u"FouCPo", 8)
               .text(u"FouVil", 32)
               .text(u"FouTel", 16)
               .text(u"FouFax", 16)
               .text(u"FouObs", 128)
               .lng(u"TFo_Id")
               .id(u"Fou_Id")
               .stamp(u"FouMaj")
               .primary(u"FouId", {u"FouNom"})
               .unique(u"IdFou", {u"Fou_Id"});

    // The id is the main key and the name has the second index, the reverse of Fournisseur or Art.
    // MetRec may stay empty.
    out << TableBuilder(u"Met", 5)
               .text(u"MetLib", 32)
               .memo(u"MetRec")
               .nullable()
               .id(u"Met_Id")
               .lng(u"TMt_Id")
               .stamp(u"MetMaj")
               .primary(u"MetId", {u"Met_Id"})
               .unique(u"IdMet", {u"MetLib"});

    // The label is a text of four characters, the width MilLib has in a report line.
    out << TableBuilder(u"Mill")
               .text(u"MilLib", 4)
               .id(u"Mil_Id")
               .stamp(u"MilMaj")
               .unique(u"IdMil", {u"Mil_Id"})
               .primary(u"MilId", {u"MilLib"});

    {
        TableBuilder b(u"Entree");
        // stockKey() adds to the builder it is given, so the chain is broken here: the id first,
        // then the nine shared columns, then those of an entry.
        b.id(u"MvE_Id");
        stockKey(b);
        // Fou_Id belongs to entries and has no counterpart in Sortie or Solde. PrixUV is there
        // from version 6, between columns of version 1, so the order here can differ from that of
        // a file to which it was added later.
        b.lng(u"Fou_Id")
            .lng(u"QtéCnd")
            .lng(u"QtéCnt")
            .dbl(u"PrixUn")
            .dbl(u"PrixUE")
            .dbl(u"PrixUV", 6)
            .text(u"DevOri", 3)
            .dbl(u"MntOri")
            .dbl(u"Date")
            .text(u"Dat1", 8)
            .text(u"Dat2", 6)
            .stamp(u"MvEMaj");
        // The main key is the id alone, so the same wine may be entered more than once on the same
        // day.
        b.primary(u"MvEId", {u"MvE_Id"});
        // The latest movement of a stock line is found among that line's rows, in date order.
        b.lookup(u"MvEOwnDat", {u"Cli_Id", u"Dat1"})
            .lookup(u"MvEWine", {u"Cru_Id", u"Mil_Id", u"Cnt_Id"})
            .lookup(u"MvELine", {u"Cli_Id", u"Cru_Id", u"Mil_Id", u"Cnt_Id", u"Dat1"});
        out << b;
    }
    {
        // Follows Entree with the supplier left out and the exit type added.
        TableBuilder b(u"Sortie");
        b.id(u"MvS_Id");
        stockKey(b);
        b.lng(u"QtéCnd")
            .lng(u"QtéCnt")
            .dbl(u"PrixUn")
            .dbl(u"PrixUE")
            .dbl(u"PrixUV", 6)
            .text(u"DevOri", 3)
            .dbl(u"MntOri");
        // The exit type was a text of its own before the exit types had their table.
        b.text(u"TypSor", 32).until(4);
        // TSr_Id starts at 4, the version at which the text column TypSor ends and the table of
        // the same name begins.
        b.lng(u"TSr_Id", 4).dbl(u"Date").text(u"Dat1", 8).text(u"Dat2", 6).stamp(u"MvSMaj");
        b.primary(u"MvSId", {u"MvS_Id"});
        // MvSLine starts with the four columns that pick out a stock line and ends with Dat1, so
        // the rows of one line come out in the order of their dates. MvSOwnType serves searches by
        // owner and exit type.
        b.lookup(u"MvSOwnDat", {u"Cli_Id", u"Dat1"})
            .lookup(u"MvSWine", {u"Cru_Id", u"Mil_Id", u"Cnt_Id"})
            .lookup(u"MvSOwnType", {u"Cli_Id", u"TSr_Id"})
            .lookup(u"MvSLine", {u"Cli_Id", u"Cru_Id", u"Mil_Id", u"Cnt_Id", u"Dat1"});
        out << b;
    }

    // Regions, appellations, wines and movements refer to Pay_Id, which is why it has an index
    // beside the one on the name.
    out << TableBuilder(u"Pays")
               .text(u"PayLib", 32)
               .text(u"PayLAb", 8)
               .id(u"Pay_Id")
               .stamp(u"PayMaj")
               .unique(u"IdPay", {u"Pay_Id"})
               .primary(u"PayId", {u"PayLib"});

    // The main key is Nom alone, without Cli_Id, so two owners cannot use the same name. Tab is
    // binary and, unlike EtiImg, may not be left empty.
    out << TableBuilder(u"Rng")
               .text(u"Nom", 32)
               .binary(u"Tab")
               .lng(u"Cli_Id")
               .id(u"Rng_Id")
               .stamp(u"RngMaj")
               .unique(u"IdRng", {u"Rng_Id"})
               .primary(u"RngId", {u"Nom"});

    // until(6) applies to Case, and CasHar takes over from version 6; in its call the 4 is the
    // width and the 6 the version. The main key ends with the row's own id, so several rows may
    // share the same Lig and Col.
    out << TableBuilder(u"RDt")
               .text(u"Lig", 4)
               .text(u"Col", 4)
               .text(u"Case", 4)
               .until(6)
               .text(u"CasHar", 4, 6)
               .lng(u"Sol_Id")
               .lng(u"Rng_Id")
               .id(u"RDt_Id")
               .stamp(u"RDtMaj")
               .unique(u"IdRDt", {u"RDt_Id"})
               .primary(u"RDtId", {u"Lig", u"Col", u"RDt_Id"})
               .lookup(u"RDtSol", {u"Sol_Id"})
               .lookup(u"RDtRng", {u"Rng_Id"});

    {
        TableBuilder b(u"Solde");
        b.id(u"Sol_Id");
        stockKey(b);
        // Avant, Apres and Empl are found in stock lines and not in movements. There is no date
        // here: the dates are kept by Entree and Sortie.
        b.lng(u"QtéCnd")
            .lng(u"QtéCnt")
            .dbl(u"PrixUn")
            .dbl(u"PrixUE")
            .dbl(u"PrixUV", 6)
            .lng(u"Avant")
            .lng(u"Apres")
            .text(u"Empl", 64)
            .text(u"DevOri", 3)
            .dbl(u"MntOri")
            .stamp(u"SolMaj");
        b.primary(u"SolId", {u"Sol_Id"});
        // The same nine columns as stockKey() adds, in the same order: one stock line for each
        // owner, wine identity, container and packaging. Wines that differ just by packaging are
        // therefore kept on separate lines.
        b.unique(u"IdSol", {u"Cli_Id", u"Pay_Id", u"Ter_Id", u"Cat_Id", u"App_Id", u"Cru_Id", u"Mil_Id",
                            u"Cnt_Id", u"Cnd_Id"});
        // The owner's lines of a wine, in Sol_Id order (the row id ends every index).
        b.lookup(u"SolOwn", {u"Cli_Id"})
            .lookup(u"SolWine", {u"Cru_Id"})
            .lookup(u"SolOwnWine", {u"Cli_Id", u"Cru_Id"});
        out << b;
    }

    // Names and password values are created without a length of their own: they take the
    // usual 255 characters of a text column.
    out << TableBuilder(u"SysGrp", 7)
               .text(u"GrpLib", 255)
               .text(u"Perm", 3)
               .id(u"Grp_Id")
               .stamp(u"GrpMaj")
               .primary(u"GrpId", {u"Grp_Id"});
    {
        TableBuilder b(u"SysUsr", 7);
        // The password comes last in this chain because the next two statements act on the last
        // column.
        b.text(u"UsrLib", 255).text(u"UsrPswd", 255);
        // Must run before id() adds another column: after that, last() would be Usr_Id and the
        // marks would land on it instead of the password.
        b.table().columns.last().allowEmpty = true;
        b.table().columns.last().exactCompare = true;
        b.id(u"Usr_Id").stamp(u"UsrMaj").primary(u"UsrId", {u"Usr_Id"});
        out << b;
    }
    // Each row places one user in one group, so a user may belong to several groups. The two
    // relations behind it are not given to older files.
    out << TableBuilder(u"SysGrpUsr", 7)
               .lng(u"Grp_Id")
               .lng(u"Usr_Id")
               .id(u"Rel_Id")
               .stamp(u"RelMaj")
               .primary(u"GUsId", {u"Rel_Id"});

    // The main key joins name and country, so two countries can have a region of the same name.
    out << TableBuilder(u"Terroir")
               .text(u"TerLib", 32)
               .text(u"TerLab", 8)
               .lng(u"Pay_Id")
               .id(u"Ter_Id")
               .stamp(u"TerMaj")
               .primary(u"TerId", {u"TerLib", u"Pay_Id"})
               .unique(u"IdTer", {u"Ter_Id"});

    out << TableBuilder(u"Titre")
               .text(u"TitLib", 32)
               .id(u"Tit_Id")
               .stamp(u"TitMaj")
               .primary(u"TitId", {u"TitLib"})
               .unique(u"IdTit", {u"Tit_Id"});

    out << TableBuilder(u"TypFou")
               .text(u"TFoLib", 32)
               .id(u"TFo_Id")
               .stamp(u"TFoMaj")
               .primary(u"TFoId", {u"TFoLib"})
               .unique(u"IdTFo", {u"TFo_Id"});

    // Met and CruMet both refer to this table, so a type in use by either has two relations
    // leading to it.
    out << TableBuilder(u"TypMet", 5)
               .text(u"TMtLib", 32)
               .id(u"TMt_Id")
               .stamp(u"TMtMaj")
               .primary(u"TMtId", {u"TMtLib"})
               .unique(u"IdTMt", {u"TMt_Id"});

    {
        // Exit types: labels of 8 characters; only the language labels may stay empty
        // (the plain label is the key of the primary index).
        TableBuilder b(u"TypSor", 4);
        // The order differs from the other label tables: here the id comes first.
        b.id(u"TSr_Id").text(u"TSrLib", 8);
        // Adds TSrLibF to TSrLibC, eight columns. languagePairs() would not fit, as it adds short
        // labels too and uses a width of 32.
        for (const QChar l : QStringLiteral("FSEGDPIC")) {
            const QString name = QStringLiteral("TSrLib") + l;
            // nullable() is inside the loop because it reaches one column at a time.
            b.text(name, 8, 4).nullable();
        }
        b.stamp(u"TSrMaj");
        b.primary(u"TSrId", {u"TSrLib"}).unique(u"IdTSr", {u"TSr_Id"});
        out << b;
    }
    return out;
}

// One relation as plain constant data: `column` of `table` holds a value of `refColumn` in
// `refTable`. The texts are pointers to literals, turned into QStrings by makeRelations().
struct RelationRow
{
    const char16_t *name;
    const char16_t *table;
    const char16_t *column;
    const char16_t *refTable;
    const char16_t *refColumn;
    // Whether an older file receives the relation when it is brought up to date.
    bool onUpgrade;
};

// In the order a new data file creates them; the last one only older files receive.
const RelationRow kRelations[] = {
    {u"Cat_CVn", u"ClaVin", u"Cat_Id", u"Categ", u"Cat_Id", true},
    {u"Cat_CMt", u"CruMet", u"Cat_Id", u"Categ", u"Cat_Id", true},
    {u"Cat_Deg", u"Deg", u"Cat_Id", u"Categ", u"Cat_Id", true},
    {u"Cat_MvE", u"Entree", u"Cat_Id", u"Categ", u"Cat_Id", true},
    {u"Cat_MvS", u"Sortie", u"Cat_Id", u"Categ", u"Cat_Id", true},
    {u"Cat_Eti", u"Etiquet", u"Cat_Id", u"Categ", u"Cat_Id", true},
    {u"Cat_Sol", u"Solde", u"Cat_Id", u"Categ", u"Cat_Id", true},
    {u"App_Cru", u"Cru", u"App_Id", u"App", u"App_Id", true},
    {u"App_CVn", u"ClaVin", u"App_Id", u"App", u"App_Id", true},
    {u"App_CMt", u"CruMet", u"App_Id", u"App", u"App_Id", true},
    {u"App_Deg", u"Deg", u"App_Id", u"App", u"App_Id", true},
    {u"App_MvE", u"Entree", u"App_Id", u"App", u"App_Id", true},
    {u"App_MvS", u"Sortie", u"App_Id", u"App", u"App_Id", true},
    {u"App_Eti", u"Etiquet", u"App_Id", u"App", u"App_Id", true},
    {u"App_Com", u"Cmnt", u"App_Id", u"App", u"App_Id", true},
    {u"App_Sol", u"Solde", u"App_Id", u"App", u"App_Id", true},
    {u"Cat_CCr", u"CruCep", u"Cou_Id", u"Categ", u"Cat_Id", true},
    {u"Cep_CCr", u"CruCep", u"Cep_Id", u"Cepage", u"Cep_Id", true},
    {u"Cru_CCr", u"CruCep", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_Deg", u"Deg", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_Sol", u"Solde", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_MvE", u"Entree", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_MvS", u"Sortie", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_Eti", u"Etiquet", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_Com", u"Cmnt", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_CVn", u"ClaVin", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Cru_CMet", u"CruMet", u"Cru_Id", u"Cru", u"Cru_Id", true},
    {u"Art_Cru", u"Cru", u"Art_Id", u"Art", u"Art_Id", true},
    {u"Tit_Cru", u"Cru", u"Tit_Id", u"Titre", u"Tit_Id", true},
    {u"Cla_CVn", u"ClaVin", u"Cla_Id", u"Classement", u"Cla_Id", true},
    {u"Cli_Deg", u"Deg", u"Cli_Id", u"Client", u"Cli_Id", true},
    {u"Cli_MvE", u"Entree", u"Cli_Id", u"Client", u"Cli_Id", true},
    {u"Cli_MvS", u"Sortie", u"Cli_Id", u"Client", u"Cli_Id", true},
    {u"Cli_Rng", u"Rng", u"Cli_Id", u"Client", u"Cli_Id", true},
    {u"Cli_Sol", u"Solde", u"Cli_Id", u"Client", u"Cli_Id", true},
    {u"Cnt_Cnd", u"Cond", u"Cnt_Id", u"Cont", u"Cnt_Id", true},
    {u"Cnt_MvE", u"Entree", u"Cnt_Id", u"Cont", u"Cnt_Id", true},
    {u"Cnt_MvS", u"Sortie", u"Cnt_Id", u"Cont", u"Cnt_Id", true},
    {u"Cnt_Sol", u"Solde", u"Cnt_Id", u"Cont", u"Cnt_Id", true},
    {u"Dev_Cli", u"Client", u"Monnaie", u"Devise", u"Dev_Id", true},
    {u"Fou_MvE", u"Entree", u"Fou_Id", u"Fournisseur", u"Fou_Id", true},
    // Memberships moved into an older file keep no relation.
    {u"Grp_GUs", u"SysGrpUsr", u"Grp_Id", u"SysGrp", u"Grp_Id", false},
    {u"Usr_GUs", u"SysGrpUsr", u"Usr_Id", u"SysUsr", u"Usr_Id", false},
    {u"Met_CMt", u"CruMet", u"Met_Id", u"Met", u"Met_Id", true},
    {u"Mil_Com", u"Cmnt", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Mil_CVn", u"ClaVin", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Mil_CMt", u"CruMet", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Mil_Deg", u"Deg", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Mil_Eti", u"Etiquet", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Mil_MvE", u"Entree", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Mil_MvS", u"Sortie", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Mil_Sol", u"Solde", u"Mil_Id", u"Mill", u"Mil_Id", true},
    {u"Rng_RDt", u"RDt", u"Rng_Id", u"Rng", u"Rng_Id", true},
    {u"Sol_RDt", u"RDt", u"Sol_Id", u"Solde", u"Sol_Id", true},
    {u"Pay_App", u"App", u"Pay_Id", u"Pays", u"Pay_Id", true},
    // Pairings and classifications added to an older file are tied to the wine, not
    // directly to its country and region.
    {u"Pay_CMt", u"CruMet", u"Pay_Id", u"Pays", u"Pay_Id", false},
    {u"Pay_Com", u"Cmnt", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Pay_Cru", u"Cru", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Pay_CVn", u"ClaVin", u"Pay_Id", u"Pays", u"Pay_Id", false},
    {u"Pay_Deg", u"Deg", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Pay_Eti", u"Etiquet", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Pay_MvE", u"Entree", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Pay_MvS", u"Sortie", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Pay_Sol", u"Solde", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Pay_Ter", u"Terroir", u"Pay_Id", u"Pays", u"Pay_Id", true},
    {u"Ter_App", u"App", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"Ter_CMt", u"CruMet", u"Ter_Id", u"Terroir", u"Ter_Id", false},
    {u"Ter_Com", u"Cmnt", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"Ter_Cru", u"Cru", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"Ter_CVn", u"ClaVin", u"Ter_Id", u"Terroir", u"Ter_Id", false},
    {u"Ter_Deg", u"Deg", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"Ter_Eti", u"Etiquet", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"Ter_MvE", u"Entree", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"Ter_MvS", u"Sortie", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"Ter_Sol", u"Solde", u"Ter_Id", u"Terroir", u"Ter_Id", true},
    {u"TFo_Fou", u"Fournisseur", u"TFo_Id", u"TypFou", u"TFo_Id", true},
    {u"TMt_CMt", u"CruMet", u"TMt_Id", u"TypMet", u"TMt_Id", true},
    {u"TMt_Met", u"Met", u"TMt_Id", u"TypMet", u"TMt_Id", true},
    {u"TSr_Sor", u"Sortie", u"TSr_Id", u"TypSor", u"TSr_Id", true},
};

// Copies the rows in their order and adds one relation that has no row of its own.
QVector<Relation> makeRelations()
{
    QVector<Relation> out;
    int number = 0;
    for (const RelationRow &r : kRelations) {
        Relation rel;
        // Numbers start at 1 and follow the order of the rows: Cat_CVn is 1, Cat_CMt is 2. A row
        // inserted in the middle shifts the number of each one after it, so the order is part of
        // the data.
        rel.number = ++number;
        rel.name = QString::fromUtf16(r.name);
        rel.table = QString::fromUtf16(r.table);
        rel.column = QString::fromUtf16(r.column);
        rel.refTable = QString::fromUtf16(r.refTable);
        rel.refColumn = QString::fromUtf16(r.refColumn);
        rel.onUpgrade = r.onUpgrade;
        out.append(rel);
    }
    // A new file keeps the comment of an exit without a relation to the exit; an older file
    // that receives the comments table ties them.
    Relation sorCsr;
    // Neither `number` nor `onUpgrade` is set on this one: both keep what Relation starts with,
    // which tells it from the numbered rows above.
    sorCsr.name = QStringLiteral("Sor_CSr");
    sorCsr.table = QStringLiteral("CmtSor");
    sorCsr.column = QStringLiteral("Sor_Id");
    sorCsr.refTable = QStringLiteral("Sortie");
    // The exit's id is called MvS_Id in its own table, while the comment's column is Sor_Id.
    sorCsr.refColumn = QStringLiteral("MvS_Id");
    out.append(sorCsr);
    return out;
}

// Links cover more than relations: first a link for each relation, then five references that have
// none. Code that must find each use of an id should read links(), since relations() would miss
// these five.
QVector<Link> makeLinks()
{
    QVector<Link> out;
    // Calling relations() builds that list first if needed. The reverse call must not be added:
    // the two static lists would then wait on each other.
    for (const Relation &r : relations())
        out.append({r.table, r.column, r.refTable, r.refColumn});
    // The colour of a wine's note, the owner of a pairing and the packaging of a stock line
    // or a movement carry no relation.
    out.append({QStringLiteral("Cmnt"), QStringLiteral("Cat_Id"), QStringLiteral("Categ"),
                QStringLiteral("Cat_Id")});
    // Adds the owner of a pairing, a column CruMet has from version 6.
    out.append({QStringLiteral("CruMet"), QStringLiteral("Cli_Id"), QStringLiteral("Client"),
                QStringLiteral("Cli_Id")});
    // Three links, one for each table that stockKey() gives a Cnd_Id.
    for (const char16_t *table : {u"Entree", u"Sortie", u"Solde"})
        out.append({QString::fromUtf16(table), QStringLiteral("Cnd_Id"), QStringLiteral("Cond"),
                    QStringLiteral("Cnd_Id")});
    return out;
}

} // namespace

// Letter case is ignored, accented letters included, so "QTÉCND" finds QtéCnd. The pointer leads
// into this table's own list and holds while that list is left unchanged; it is null for an
// unknown name.
const Column *Table::column(const QString &n) const
{
    for (const Column &c : columns) {
        if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
    }
    return nullptr;
}

// Returns the first column marked by id(), or null for a table without one. Callers get the real
// name this way, which cannot be derived from the table's: Entree has MvE_Id and ClaVin has
// CVn_Id.
const Column *Table::idColumn() const
{
    for (const Column &c : columns) {
        if (c.id) return &c;
    }
    return nullptr;
}

// The list is constant once built, so references and pointers into it hold until the program ends.
const QVector<Table> &tables()
{
    // A local static is built at the first call, and the language makes other threads wait for it.
    // This also avoids depending on the order in which static objects of different sources are set
    // up.
    static const QVector<Table> list = makeTables();
    return list;
}

const QVector<Relation> &relations()
{
    static const QVector<Relation> list = makeRelations();
    return list;
}

// The first call may build the relations as well, through makeLinks().
const QVector<Link> &links()
{
    static const QVector<Link> list = makeLinks();
    return list;
}

// Compares names without regard to letter case and returns null for a name not in the list, so the
// result has to be tested. It does not look at versions: TypSor is found even when the file in
// hand is older than 4.
const Table *findTable(const QString &name)
{
    for (const Table &t : tables()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    }
    return nullptr;
}

// Gives the relations in which the table holds the reference, not those that point to it: "Cond"
// gives Cnt_Cnd alone, and "Mill" gives an empty list though many relations lead to it. The
// pointers lead into the static list, so the caller must not delete them.
QVector<const Relation *> relationsOf(const QString &table)
{
    QVector<const Relation *> out;
    for (const Relation &r : relations()) {
        if (r.table.compare(table, Qt::CaseInsensitive) == 0) out.append(&r);
    }
    return out;
}

// Both names must match, whatever their letter case. Client with Monnaie gives Dev_Cli; Cmnt with
// Cat_Id gives null, because that reference exists as a link and not as a relation.
const Relation *relationOfColumn(const QString &table, const QString &column)
{
    for (const Relation &r : relations()) {
        if (r.table.compare(table, Qt::CaseInsensitive) == 0 &&
            r.column.compare(column, Qt::CaseInsensitive) == 0)
            return &r;
    }
    return nullptr;
}

QStringList signatureTables()
{
    // Both tables are listed from version 1, so a file of any later version is expected to have
    // them too.
    return {QStringLiteral("Pays"), QStringLiteral("Solde")};
}

} // namespace db::schema
