// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_configuration.h"
#include "platform/db/connection.h"
#include <QStringList>

namespace qx::exchange {

namespace {

constexpr RodzajDokumentuVerta Rodzaje[] = {
    {0, "PR", " Paragon ", true},
    {1, "RZ", " Rachunek ", true},
    {2, "FV", " Faktura VAT sprzedaży ", true},
    {3, "FW", " Faktura Walutowa ", true},
    {4, "FVk", " Korekta Faktury VAT ", true},
    {5, "PRk", " Korekta Paragonu ", true},
    {6, "DRS", " Dzienny raport sprzedaży ", true},
    {7, "N", " Nota odsetkowa ", true},
    {8, "INNYS", " Inny dokument sprzedaży ", true},
    {9, "FUE", " Faktura UE ", true},
    {20, "FZ", " Faktura VAT zakupu", false},
    {21, "FR", " Faktura VAT RR ", false},
    {22, "FZk", " Korekta Zakupu ", false},
    {23, "INNYZ", " Inny dokument zakupu ", false},
    {24, "FZUE", " Faktura UE ", false},
};

const char* const KolumnyRejestrow[] = {"VERTA_REJESTR_SPRZEDAZY_PIERWOTNE", "VERTA_REJESTR_SPRZEDAZY_KORYGUJACE",
                                        "VERTA_REJESTR_ZAKUPU_PIERWOTNE", "VERTA_REJESTR_ZAKUPU_KORYGUJACE"};

// The option columns in the order of TKonfiguracjaImportu's flags.
const char* const KolumnyOpcji[] = {"VERTA_SPRZEDAZ_NIE_DO_KSIEGI", "VERTA_SPRZEDAZ_DO_REJESTROW",
                                    "VERTA_ZAKUPY_DO_REJESTROW",    "VERTA_FORMATKA_POJEDYNCZY",
                                    "VERTA_FORMATKA_WIELE",         "VERTA_ROZLICZENIE_PODLEGAJA"};

std::array<bool*, 6> Flagi(TKonfiguracjaImportu& k)
{
    return {&k.SprzedazNieDoKsiegi, &k.SprzedazDoRejestrow, &k.ZakupyDoRejestrow,
            &k.FormatkaPojedynczy, &k.FormatkaWiele, &k.RozliczeniePodlegaja};
}

QString Zdarzenie(const RodzajDokumentuVerta& r)
{
    return QStringLiteral("VERTA_ID_ZDARZENIA_") + QString::fromLatin1(r.Kod);
}

QVariantMap Firma(int firma)
{
    return {{QStringLiteral("firma"), firma}};
}

} // namespace

std::span<const RodzajDokumentuVerta> RodzajeDokumentowVerta()
{
    return Rodzaje;
}

QString SkryptKonfiguracjiImportu()
{
    QString s = QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN BAZA INTEGER NOT NULL DEFAULT 0;"
                               "ALTER TABLE RV_DANE_FIRMY ADD COLUMN NAZWA_BAZY VARCHAR(128);"
                               "ALTER TABLE RV_DANE_FIRMY ADD COLUMN ID_FIRMY INTEGER NOT NULL DEFAULT -1;"
                               "ALTER TABLE RV_DANE_FIRMY ADD COLUMN VERTA_KLASYFIKACJA VARCHAR(100);");
    for (const char* k : KolumnyOpcji)
        s += QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN ") + QString::fromLatin1(k)
             + QStringLiteral(" SMALLINT NOT NULL DEFAULT 0;");
    // One row per firm: each kind's event with its description, column and
    // deduction, and the category "Zapisy importowane" with the
    // classification of the configured name in it.
    QStringList kolumny{QStringLiteral("f.ID AS id_firmy")};
    QString zlaczenia;
    for (const auto& r : Rodzaje) {
        const QString k = QString::fromLatin1(r.Kod);
        const QString z = QStringLiteral("z_") + k;
        kolumny << QStringLiteral("f.%1 AS ID_%2").arg(Zdarzenie(r), k)
                << QStringLiteral("%1.OPIS AS OPIS_%2").arg(z, k)
                << QStringLiteral("%1.KOLUMNA AS Kolumna_%2").arg(z, k)
                << QStringLiteral("COALESCE(%1.ODLICZENIE_VAT, 0) AS Odliczenie_%2").arg(z, k);
        zlaczenia += QStringLiteral(" LEFT JOIN RV_ZDARZENIE_GOSPODARCZE %1 ON %1.ID = f.%2").arg(z, Zdarzenie(r));
    }
    kolumny << QStringLiteral("f.VERTA_SPRZEDAZ_NIE_DO_KSIEGI AS Sprzedaz_Nie_Do_Ksiegi")
            << QStringLiteral("f.VERTA_SPRZEDAZ_DO_REJESTROW AS Sprzedaz_Do_Rejestrow")
            << QStringLiteral("f.VERTA_ZAKUPY_DO_REJESTROW AS Zakupy_Do_Rejestrow")
            << QStringLiteral("f.VERTA_REJESTR_SPRZEDAZY_PIERWOTNE AS rejestr_sprzedazy_pierwotne")
            << QStringLiteral("f.VERTA_REJESTR_SPRZEDAZY_KORYGUJACE AS rejestr_sprzedazy_korygujace")
            << QStringLiteral("f.VERTA_REJESTR_ZAKUPU_PIERWOTNE AS rejestr_zakupu_pierwotne")
            << QStringLiteral("f.VERTA_REJESTR_ZAKUPU_KORYGUJACE AS rejestr_zakupu_korygujace")
            << QStringLiteral("f.VERTA_KLASYFIKACJA AS klasyfikacja")
            << QStringLiteral("COALESCE((SELECT MIN(g.ID) FROM RV_GRUPA_KLASYFIKACJI g WHERE g.ID_FIRMY = f.ID"
                              " AND g.NAZWA = 'Zapisy importowane'), 0) AS id_grupy")
            << QStringLiteral("COALESCE((SELECT MIN(k.ID) FROM RV_KLASYFIKACJA k JOIN RV_GRUPA_KLASYFIKACJI g"
                              " ON g.ID = k.ID_GRUPY_KLASYFIKACJI WHERE g.ID_FIRMY = f.ID"
                              " AND g.NAZWA = 'Zapisy importowane' AND k.NAZWA = f.VERTA_KLASYFIKACJA), 0)"
                              " AS id_klasyfikacji")
            << QStringLiteral("f.VERTA_FORMATKA_POJEDYNCZY AS Formatka_Pojedynczy")
            << QStringLiteral("f.VERTA_FORMATKA_WIELE AS Formatka_Wiele")
            << QStringLiteral("f.VERTA_ROZLICZENIE_PODLEGAJA AS Rozliczenie_Podlegaja");
    s += QStringLiteral("CREATE VIEW rv_v_konfiguracje_importu AS SELECT ") + kolumny.join(QStringLiteral(", "))
         + QStringLiteral(" FROM RV_DANE_FIRMY f") + zlaczenia;
    return s;
}

TKonfiguracjaImportu WczytajKonfiguracje(qx::db::Connection& c, int firma, bool ryczalt, bool platnikVAT)
{
    TKonfiguracjaImportu k;
    k.Rejestr[RejestrSprzedazyPierwotne] = -1;
    auto r = c.exec(QStringLiteral("select * from rv_v_konfiguracje_importu where id_firmy = :firma"),
                    qx::db::Params(Firma(firma)));
    k.Wczytana = true;
    if (r.eof())
        return k;
    k.Rejestr[RejestrSprzedazyPierwotne] = 0;
    const auto liczba = [&](const QString& n) { return r.value(n).toInt(); };
    if (!ryczalt)
        for (const auto& rd : Rodzaje) {
            const QString kod = QString::fromLatin1(rd.Kod);
            k.Zdarzenie[rd.Slot] = liczba(QStringLiteral("ID_") + kod);
            k.Opis[rd.Slot] = r.value(QStringLiteral("OPIS_") + kod).toString();
            k.Kolumna[rd.Slot] = liczba(QStringLiteral("Kolumna_") + kod);
            k.Odliczenie[rd.Slot] = liczba(QStringLiteral("Odliczenie_") + kod);
        }
    k.SprzedazNieDoKsiegi = liczba(QStringLiteral("Sprzedaz_Nie_Do_Ksiegi")) != 0;
    k.SprzedazDoRejestrow = liczba(QStringLiteral("Sprzedaz_Do_Rejestrow")) != 0;
    k.ZakupyDoRejestrow = liczba(QStringLiteral("Zakupy_Do_Rejestrow")) != 0;
    if (platnikVAT && k.SprzedazDoRejestrow) {
        k.Rejestr[RejestrSprzedazyPierwotne] = liczba(QStringLiteral("rejestr_sprzedazy_pierwotne"));
        k.Rejestr[RejestrSprzedazyKorygujace] = liczba(QStringLiteral("rejestr_sprzedazy_korygujace"));
    }
    if (k.ZakupyDoRejestrow) {
        k.Rejestr[RejestrZakupuPierwotne] = liczba(QStringLiteral("rejestr_zakupu_pierwotne"));
        k.Rejestr[RejestrZakupuKorygujace] = liczba(QStringLiteral("rejestr_zakupu_korygujace"));
    }
    k.Klasyfikacja = r.value(QStringLiteral("klasyfikacja")).toString();
    k.IdGrupy = liczba(QStringLiteral("id_grupy"));
    k.IdKlasyfikacji = liczba(QStringLiteral("id_klasyfikacji"));
    k.FormatkaPojedynczy = liczba(QStringLiteral("Formatka_Pojedynczy")) != 0;
    k.FormatkaWiele = liczba(QStringLiteral("Formatka_Wiele")) != 0;
    k.RozliczeniePodlegaja = liczba(QStringLiteral("Rozliczenie_Podlegaja")) != 0;
    return k;
}

TKonfiguracjaImportu WczytajUstawienia(qx::db::Connection& c, int firma)
{
    TKonfiguracjaImportu k;
    QStringList kolumny;
    for (const auto& r : Rodzaje)
        kolumny << Zdarzenie(r);
    for (const char* n : KolumnyRejestrow)
        kolumny << QString::fromLatin1(n);
    for (const char* n : KolumnyOpcji)
        kolumny << QString::fromLatin1(n);
    kolumny << QStringLiteral("VERTA_KLASYFIKACJA");
    auto r = c.exec(QStringLiteral("select ") + kolumny.join(QStringLiteral(", "))
                        + QStringLiteral(" from RV_DANE_FIRMY where ID = :firma"),
                    qx::db::Params(Firma(firma)));
    if (r.eof())
        return k;
    k.Wczytana = true;
    int i = 0;
    for (const auto& rd : Rodzaje)
        k.Zdarzenie[rd.Slot] = r.value(i++).toInt();
    for (int& rejestr : k.Rejestr)
        rejestr = r.value(i++).toInt();
    for (bool* f : Flagi(k))
        *f = r.value(i++).toInt() != 0;
    k.Klasyfikacja = r.value(i).toString();
    return k;
}

void ZapiszUstawienia(qx::db::Connection& c, int firma, const TKonfiguracjaImportu& k)
{
    QVariantMap w = Firma(firma);
    QStringList kolumny;
    const auto dodaj = [&](const QString& kolumna, const QVariant& wartosc) {
        kolumny << kolumna;
        w.insert(kolumna.toLower(), wartosc);
    };
    for (const auto& rd : Rodzaje)
        dodaj(Zdarzenie(rd), k.Zdarzenie[rd.Slot]);
    for (int i = 0; i < 4; ++i)
        dodaj(QString::fromLatin1(KolumnyRejestrow[i]), std::max(0, k.Rejestr[i]));
    TKonfiguracjaImportu kopia = k;
    const auto flagi = Flagi(kopia);
    for (std::size_t i = 0; i < flagi.size(); ++i)
        dodaj(QString::fromLatin1(KolumnyOpcji[i]), *flagi[i] ? 1 : 0);
    dodaj(QStringLiteral("VERTA_KLASYFIKACJA"), k.Klasyfikacja);
    auto r = c.exec(QStringLiteral("select ID from RV_DANE_FIRMY where ID = :firma"), qx::db::Params(Firma(firma)));
    QStringList czesci;
    if (r.eof()) {
        for (const QString& n : kolumny)
            czesci << u':' + n.toLower();
        c.exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ") + kolumny.join(QStringLiteral(", "))
                   + QStringLiteral(") values (:firma, ") + czesci.join(QStringLiteral(", ")) + u')',
               qx::db::Params(w));
        return;
    }
    for (const QString& n : kolumny)
        czesci << n + QStringLiteral(" = :") + n.toLower();
    c.exec(QStringLiteral("update RV_DANE_FIRMY set ") + czesci.join(QStringLiteral(", "))
               + QStringLiteral(" where ID = :firma"),
           qx::db::Params(w));
}

int SprawdzKonfiguracje(const TKonfiguracjaImportu& k, bool ryczalt, bool platnikVAT)
{
    if (k.Rejestr[RejestrSprzedazyPierwotne] == -1)
        return 1;
    if (platnikVAT && k.SprzedazDoRejestrow
        && (k.Rejestr[RejestrSprzedazyPierwotne] == 0 || k.Rejestr[RejestrSprzedazyKorygujace] == 0))
        return 2;
    if (ryczalt)
        return 0;
    for (const auto& r : Rodzaje)
        if (k.Zdarzenie[r.Slot] == 0)
            return 2;
    return 0;
}

QString BrakujacyRejestr(const TKonfiguracjaImportu& k)
{
    if (k.SprzedazDoRejestrow) {
        if (k.Rejestr[RejestrSprzedazyPierwotne] <= 0)
            return QStringLiteral("Musisz wybrać rejestr VAT dla pierwotnych dokumentów sprzedaży !");
        if (k.Rejestr[RejestrSprzedazyKorygujace] <= 0)
            return QStringLiteral("Musisz wybrać rejestr VAT dla korygujących dokumentów sprzedaży !");
    }
    if (k.ZakupyDoRejestrow) {
        if (k.Rejestr[RejestrZakupuPierwotne] <= 0)
            return QStringLiteral("Musisz wybrać rejestr VAT dla pierwotnych dokumentów zakupu !");
        if (k.Rejestr[RejestrZakupuKorygujace] <= 0)
            return QStringLiteral("Musisz wybrać rejestr VAT dla korygujących dokumentów zakupu !");
    }
    return {};
}

QString FiltrRejestru(int slot)
{
    static const char* const Filtry[] = {"wariant_vat7 = 1 and rodzaj_dokumentu & 1 >0 ",
                                         "wariant_vat7 = 1 and rodzaj_dokumentu & 2 >0 ",
                                         "wariant_vat7 <> 1 and rodzaj_dokumentu & 1 >0 ",
                                         "wariant_vat7 <> 1 and rodzaj_dokumentu & 2 >0 "};
    return slot >= 0 && slot < 4 ? QString::fromLatin1(Filtry[slot]) : QString();
}

} // namespace qx::exchange
