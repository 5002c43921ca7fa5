// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/asset_register.h"
#include "assets/records.h"
#include "book/numbering/numbering.h"
#include "book/services/entry_delete.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include "core/data/connection.h"
#include "core/session/session_records.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"

#include <QHash>
#include <QSet>
#include <stdexcept>

namespace qx::assets {

using qx::db::Params;

namespace {

// An entry the purchase-document frame made outside the registers (STATUS
// bit 7): the one kind of entry an asset's delete takes with it.
const char kWlasnyZapisRamki[] = "RV_GetBit(STATUS, 7) = 1 AND COALESCE(NR_ZAPISU_REJESTRU, 0) = 0"
                                 " AND COALESCE(ID_REJESTRU_VAT, 0) = 0 AND ID > 0";

// "?,?,?" with the ids appended to the values; "0" for none.
QString lista(const QList<int>& ids, QVariantList& wartosci)
{
    if (ids.isEmpty()) {
        wartosci << 0;
        return QStringLiteral("?");
    }
    QStringList znaki;
    for (int id : ids) {
        znaki << QStringLiteral("?");
        wartosci << id;
    }
    return znaki.join(u',');
}

QList<int> naInt(const QList<qint64>& ids)
{
    QList<int> w;
    for (qint64 id : ids)
        w << int(id);
    return w;
}

// The entries the assets' operations (ID_ZAPISU and ID_ZAPISU_NODL) and
// expenses name, as a sub-select over the ids.
QString zapisySrodkow(const QList<int>& ids, QVariantList& w)
{
    const QString a = lista(ids, w);
    const QString b = lista(ids, w);
    const QString d = lista(ids, w);
    return QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA IN (") + a
           + QStringLiteral(") UNION SELECT ID_ZAPISU_NODL FROM RV_ST_OPERACJA WHERE ID_SRODKA IN (") + b
           + QStringLiteral(") UNION SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA IN (") + d + u')';
}

// The settleable documents: the operations' without a group and the
// expenses', not flagged "nie rozliczaj".
QString dokumentyDoRozliczenia(const QList<int>& ids, QVariantList& w)
{
    const QString a = lista(ids, w);
    const QString b = lista(ids, w);
    return QStringLiteral("SELECT z.ID, z.ID_KONTRAHENTA FROM RV_ZAPIS z WHERE COALESCE(z.NIE_ROZLICZAJ, 0) = 0"
                          " AND z.ID IN (SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA IN (")
           + a
           + QStringLiteral(") AND COALESCE(ID_GRUPY_OPERACJI, 0) = 0 UNION SELECT ID_ZAPISU FROM RV_ST_WYDATEK"
                            " WHERE ID_SRODKA IN (")
           + b + QStringLiteral("))");
}

// The asset columns of a register row, before and after the three values.
const char* const kKolumnyPrzed = "select s.id, s.nazwa, s.nr_inwentarzowy, s.Wartosc_przyjecia, ";
const char* const kKolumnyPo =
    " s.rodzaj, s.kod_kst, s.status, m.nazwa_miejsca, s.nr_faktury_Zakupu, s.data_zakupu, s.data_wprowadzenia,"
    " '' AS PUSTE, s.przyczyna_likwidacji, s.LICZBA_PORZADKOWA, s.Rodzaj AS RodzajST, s.NIE_PODLEGA_AMORT"
    " from RV_SRODEK_TRWALY s left join RV_ST_MIEJSCE m on m.id = s.id_miejsca";
// The three values over the asset s and the pass w.
const char* const kWartosci =
    "COALESCE(w.WPB, 0) AS Wartosc_poczatkowa_biezaca, COALESCE(-w.UM, 0) AS WARTOSC_UMORZENIA,"
    " CASE WHEN w.ID_SRODKA IS NULL THEN 0 ELSE w.WPB - COALESCE(s.NIE_PODLEGA_AMORT, 0) + w.UM END"
    " AS PozostaloDoUmorzenia";

// One pass over the operations up to the month's end of the assets the
// condition takes: per asset the latest operation's value and the sum of
// the booked write-offs.
QString przebiegOperacji(const QString& warunek)
{
    return QStringLiteral(
               " left join (select x.ID_SRODKA, x.WARTOSC_POCZATKOWA AS WPB, x.UM from (select o.ID_SRODKA,"
               " o.WARTOSC_POCZATKOWA, SUM(CASE WHEN o.RODZAJ IN (3, 12, 13) THEN o.WARTOSC_OPERACJI ELSE 0 END)"
               " OVER (PARTITION BY o.ID_SRODKA) AS UM, ROW_NUMBER() OVER (PARTITION BY o.ID_SRODKA"
               " ORDER BY o.DATA_OPERACJI DESC, o.ID DESC) AS NR from RV_ST_OPERACJA o ")
           + warunek + QStringLiteral(" and o.DATA_OPERACJI <= :koniecMiesiacaST) x where x.NR = 1) w on w.ID_SRODKA = s.id");
}

// The latest operation of the asset s up to the month's end, read from the
// index of step 1112 alone (its value, its kind and the write-offs' total).
const char* const kOstatniaOperacja =
    " from RV_ST_OPERACJA o where o.ID_SRODKA = s.id and o.DATA_OPERACJI <= :koniecMiesiacaST"
    " order by o.DATA_OPERACJI desc, o.ID desc limit 1";
// The write-offs' total kept on the latest write-off (step 1111): the
// latest operation's own when it is one, else a seek of its own.
const char* const kUmorzenie =
    "CASE WHEN o.RODZAJ IN (3, 12, 13) THEN o.UMORZENIE_NARASTAJACO WHEN o.ID_SRODKA IS NOT NULL THEN"
    " (select p.UMORZENIE_NARASTAJACO from RV_ST_OPERACJA p where p.ID_SRODKA = s.id and p.RODZAJ IN (3, 12, 13)"
    " and p.DATA_OPERACJI <= :koniecMiesiacaST order by p.DATA_OPERACJI desc, p.ID desc limit 1) END";

// Per asset of the page the latest operation's value and the write-offs'
// total up to the month's end; with the amount not depreciated, which the
// page's row carries, the three values follow as in kWartosci. Usually one
// index seek an asset: on PostgreSQL the latest operation joined laterally,
// on SQLite two sub-selects along the same index path. The page's ids come
// as one bound set, read as the assets s themselves (their rows are the
// page's already), so every page runs the same text, prepared once.
QString stanNaKoniec(qx::db::Engine engine)
{
    const QString srodki = qx::db::ZbiorIdentyfikatorow(engine, QStringLiteral(":srodkiST")) + QStringLiteral(" s");
    return engine == qx::db::Engine::PostgreSQL
               ? QStringLiteral("select s.id, o.WARTOSC_POCZATKOWA, ") + QString::fromLatin1(kUmorzenie)
                     + QStringLiteral(" from ") + srodki
                     + QStringLiteral(" left join lateral (select o.ID_SRODKA, o.WARTOSC_POCZATKOWA, o.RODZAJ,"
                                      " o.UMORZENIE_NARASTAJACO")
                     + QString::fromLatin1(kOstatniaOperacja) + QStringLiteral(") o on true")
               : QStringLiteral("select s.id, (select o.WARTOSC_POCZATKOWA") + QString::fromLatin1(kOstatniaOperacja)
                     + QStringLiteral("), (select ") + QString::fromLatin1(kUmorzenie)
                     + QString::fromLatin1(kOstatniaOperacja) + QStringLiteral(") from ") + srodki;
}

} // namespace

ZapytanieRejestru ZapytanieRejestruST(int idFirmy, const QDate& miesiacRoboczy)
{
    const QDate poczatek = PoczatekMiesiaca(miesiacRoboczy);
    ZapytanieRejestru z;
    // The list reads its page's assets by their own index; the values follow
    // for those rows only (UzupelnijWartosciST). Ordered by a value, the
    // one pass over all the firm's operations.
    z.Zrodlo = QString::fromLatin1(kKolumnyPrzed)
               + QStringLiteral("0 AS Wartosc_poczatkowa_biezaca, 0 AS WARTOSC_UMORZENIA, 0 AS PozostaloDoUmorzenia,")
               + QString::fromLatin1(kKolumnyPo);
    z.ZrodloPelne = QString::fromLatin1(kKolumnyPrzed) + QString::fromLatin1(kWartosci) + u','
                    + QString::fromLatin1(kKolumnyPo)
                    + przebiegOperacji(QStringLiteral("join RV_SRODEK_TRWALY f on f.ID = o.ID_SRODKA"
                                                      " where f.ID_FIRMY = :firmaST"));
    z.KolumnaRoku = QStringLiteral(
        "(CASE WHEN s.DATA_WPROWADZENIA >= :nastepnyRokST THEN :dawnoST"
        " WHEN s.STATUS = 3 AND s.DATA_ZBYCIA < :poczatekRokuST THEN :dawnoST ELSE :poczatekMiesiacaST END)");
    z.Parametry = {{QStringLiteral("firmaST"), idFirmy},
                   {QStringLiteral("koniecMiesiacaST"), KoniecMiesiaca(poczatek)},
                   {QStringLiteral("nastepnyRokST"), QDate(poczatek.year() + 1, 1, 1)},
                   {QStringLiteral("poczatekRokuST"), QDate(poczatek.year(), 1, 1)},
                   {QStringLiteral("dawnoST"), QDate(1899, 1, 1)},
                   {QStringLiteral("poczatekMiesiacaST"), poczatek}};
    return z;
}

void UzupelnijWartosciST(qx::db::Connection& c, const QDate& miesiacRoboczy, const QStringList& kolumny,
                         std::vector<QVariantList>& wiersze, int limitCzasu)
{
    const auto indeks = [&kolumny](const QString& nazwa) {
        for (int i = 0; i < kolumny.size(); ++i)
            if (kolumny.at(i).compare(nazwa, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const int klucz = indeks(QStringLiteral("id"));
    const int niePodlega = indeks(QStringLiteral("NIE_PODLEGA_AMORT"));
    QList<int> wartosci;
    for (const QString& k : KolumnyWartosciST)
        wartosci << indeks(k);
    // A list without them is the program's fault: left at 0, the values
    // would pass for real ones.
    if (klucz < 0 || niePodlega < 0 || wartosci.contains(-1))
        throw std::logic_error("the register's values filled without its key, values or amount not depreciated");
    QList<qint64> ids;
    QHash<qint64, QList<QVariantList*>> wgKlucza;
    for (QVariantList& w : wiersze) {
        if (w.size() <= klucz)
            continue;
        const qint64 id = w.at(klucz).toLongLong();
        if (!wgKlucza.contains(id))
            ids << id;
        wgKlucza[id] << &w;
        for (int i : std::as_const(wartosci))
            w[i] = qlonglong(0);
    }
    if (ids.isEmpty())
        return;
    Params p(QVariantMap{{QStringLiteral("koniecMiesiacaST"), KoniecMiesiaca(PoczatekMiesiaca(miesiacRoboczy))},
                         {QStringLiteral("srodkiST"), qx::db::WartoscZbioru(c.engine(), ids)}});
    // A row per id of the page at most.
    p.bounded = true;
    const auto wiersz = [&](const qx::db::RowView& r) {
        if (r.isNull(1))
            return;
        const qint64 poczatkowa = r.integer(1);
        const qint64 umorzenie = r.isNull(2) ? 0 : r.integer(2);
        for (QVariantList* w : wgKlucza.value(r.integer(0))) {
            const qint64 stan[] = {poczatkowa, -umorzenie,
                                   poczatkowa - w->value(niePodlega).toLongLong() + umorzenie};
            for (int i = 0; i < wartosci.size(); ++i)
                (*w)[wartosci.at(i)] = qlonglong(stan[i]);
        }
    };
    c.forEachRow(stanNaKoniec(c.engine()), p, wiersz, limitCzasu);
}

qx::TPageColumns KolumnyStronyRejestruST(const ZapytanieRejestru& z, const QDate& miesiacRoboczy)
{
    return {KolumnyWartosciST, z.ZrodloPelne,
            [miesiacRoboczy](qx::TConnection& c, const QStringList& kolumny, std::vector<QVariantList>& wiersze) {
                // Under the list's own timeout, as its page was read: on
                // PostgreSQL another one costs two settings a page.
                UzupelnijWartosciST(c.Physical(), miesiacRoboczy, kolumny, wiersze, c.CommandTimeout);
            }};
}

QList<BrowseModel::ShownColumn> KolumnyOknaRejestruST()
{
    using K = BrowseModel::Kind;
    const auto k = [](const char* nazwa, const QString& podpis, K rodzaj = K::Text, const QString& podpowiedz = {}) {
        return BrowseModel::ShownColumn{QString::fromLatin1(nazwa), podpis, rodzaj, podpowiedz, 0};
    };
    return {
        k("nazwa", QStringLiteral("Nazwa")),
        k("nr_inwentarzowy", QStringLiteral("Nr inwentarzowy")),
        k("Wartosc_przyjecia", QStringLiteral("Wartość przyjęcia"), K::Money),
        k("Wartosc_poczatkowa_biezaca", QStringLiteral("Wartość bieżąca"), K::Money,
          QStringLiteral("Wartość bieżąca na koniec bieżącego miesiąca\npo uwzględnieniu ulepszeń i pogorszeń")),
        k("WARTOSC_UMORZENIA", QStringLiteral("Wartość umorzenia"), K::Money,
          QStringLiteral("Wartość umorzenia na koniec bieżącego miesiąca")),
        k("PozostaloDoUmorzenia", QStringLiteral("Pozost. do zal. w koszty"), K::Money,
          QStringLiteral("Pozostało do zaliczenia w koszty - stan na koniec bieżącego miesiąca")),
        k("rodzaj", QStringLiteral("Rodzaj")),
        k("kod_kst", QStringLiteral("Symbol KŚT")),
        k("status", QStringLiteral("Status")),
        k("nazwa_miejsca", QStringLiteral("Miejsce")),
        k("nr_faktury_Zakupu", QStringLiteral("Nr faktury zakupu")),
        k("data_zakupu", QStringLiteral("Data zakupu"), K::Date),
        k("data_wprowadzenia", QStringLiteral("Data wprowadzenia"), K::Date),
        k("LICZBA_PORZADKOWA", QStringLiteral("LP"), K::Text, QStringLiteral("Liczba porządkowa")),
    };
}

QString TekstRodzajuST(int rodzaj)
{
    switch (rodzaj) {
    case RodzajSrodekTrwaly:
        return QStringLiteral("Środek trwały");
    case RodzajWartoscNiematerialna:
        return QStringLiteral("Wartość niematerialna lub prawna");
    default:
        return {};
    }
}

QString TekstStatusuST(int status)
{
    switch (status) {
    case StatusAktywny:
        return QStringLiteral("Aktywny");
    case StatusNieaktywny:
        return QStringLiteral("Nieaktywny");
    case StatusWykreslony:
        return QStringLiteral("Wykreślony");
    default:
        return {};
    }
}

// ---- delete ----

void UsunPowiazaniaSrodkow(qx::db::Connection& c, const QList<qint64>& id64)
{
    const QList<int> ids = naInt(id64);
    const auto wykonaj = [&c, &ids](const QString& poczatek, const QString& koniec = QStringLiteral(")")) {
        QVariantList w;
        const QString l = lista(ids, w);
        c.exec(poczatek + l + koniec, Params(w));
    };
    // The frame's own entries first, while the operations still name them,
    // through the book's own delete (its before-delete steps and history).
    QVariantList w;
    const QString wlasne = QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ") + QLatin1String(kWlasnyZapisRamki)
                           + QStringLiteral(" AND ID IN (") + zapisySrodkow(ids, w) + QStringLiteral(") ORDER BY ID");
    QList<int> zapisy;
    c.forEachRow(wlasne, Params(w), [&zapisy](const qx::db::RowView& r) { zapisy << int(r.integer(0)); });
    if (!zapisy.isEmpty()) {
        QVariantList z;
        const QString l = lista(zapisy, z);
        c.exec(QStringLiteral("DELETE FROM RV_ROZRACHUNEK WHERE ID_ZAPISU IN (") + l + u')', Params(z));
        const auto& usun = book::UslugiUsuwaniaZapisow().UsunZapisy;
        if (!usun.dostepny())
            throw EMessOut(NiedostepnaFunkcja);
        usun.wywolaj(c, AktualnaFirma.Id, zapisy);
    }
    wykonaj(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA IN ("));
    wykonaj(QStringLiteral("DELETE FROM RV_ST_WYDATEK WHERE ID_SRODKA IN ("));
    wykonaj(QStringLiteral("DELETE FROM RV_ST_DOTACJE WHERE ID_SRODKA IN ("));
    wykonaj(QStringLiteral("DELETE FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA IN ("));
    wykonaj(QStringLiteral("DELETE FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID_SRODKA IN ("));
    wykonaj(QStringLiteral("DELETE FROM RV_KOMUNIKATY_OBIEKTOW WHERE ID_TYPU_OBIEKTU = 31 AND ID_OBIEKTU IN ("));
    wykonaj(QStringLiteral("DELETE FROM RV_24D WHERE ID_ST IN ("));
}

qx::db::Result DokumentyPowiazaneZeSrodkami(qx::db::Connection& c, const QList<int>& ids)
{
    QVariantList w;
    const QString wszystkie = zapisySrodkow(ids, w);
    const QString a = lista(ids, w);
    const QString b = lista(ids, w);
    // Outside the registers only the frame's own entries go with the assets
    // (UsunPowiazaniaSrodkow); every other entry stays.
    const QString wlasny = QLatin1String(kWlasnyZapisRamki);
    const QString sql =
        QStringLiteral("SELECT NR_DOKUMENTU, DATA_ZAPISU, WARTOSC, 'pozostanie' AS PO FROM RV_ZAPIS"
                       " WHERE ID_REJESTRU_VAT > 0 AND ID IN (")
        + wszystkie
        + QStringLiteral(") UNION ALL SELECT NR_DOKUMENTU, DATA_ZAPISU, WARTOSC, CASE WHEN ") + wlasny
        + QStringLiteral(" THEN 'zostanie usunięty' ELSE 'pozostanie' END FROM RV_ZAPIS"
                         " WHERE COALESCE(ID_REJESTRU_VAT, 0) = 0 AND ID > 0 AND ID IN (SELECT ID_ZAPISU FROM"
                         " RV_ST_OPERACJA WHERE ID_SRODKA IN (")
        + a + QStringLiteral(") UNION SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA IN (") + b
        + QStringLiteral(")) ORDER BY 4, 2, 1");
    std::vector<QVariantList> wiersze;
    c.forEachRow(sql, Params(w), [&wiersze](const qx::db::RowView& r) {
        wiersze.push_back({r.text(0), r.date(1), r.integer(2), r.text(3)});
    });
    return qx::db::Result::fromRows({QStringLiteral("Nr faktury"), QStringLiteral("Data"), QStringLiteral("Kwota"),
                                     QStringLiteral("Po usunięciu ŚT")},
                                    std::move(wiersze));
}

// ---- settlement ----

int LiczbaKontrahentowDokumentow(qx::db::Connection& c, const QList<int>& ids)
{
    QVariantList w;
    const QString d = dokumentyDoRozliczenia(ids, w);
    QSet<qint64> z, bez;
    c.forEachRow(d, Params(w), [&](const qx::db::RowView& r) {
        if (!r.isNull(1) && r.integer(1) > 0)
            z.insert(r.integer(1));
        else if (!r.isNull(1))
            bez.insert(r.integer(1));
    });
    return bez.isEmpty() ? int(z.size()) : -int(bez.size());
}

QString SprawdzRozliczenieSrodka(qx::db::Connection& c, int idSrodka)
{
    auto n = c.exec(QStringLiteral("SELECT NAZWA FROM RV_SRODEK_TRWALY WHERE ID = ?"), Params(QVariantList{idSrodka}));
    const QString nazwa = n.eof() ? QString() : n.value(0).toString();
    struct Wiersz {
        qint64 Zapis;
        qint64 Zweryfikowane;
        int Rodzaj;
        QDate Data;
    };
    QList<Wiersz> wiersze;
    c.forEachRow(QStringLiteral("SELECT COALESCE(ID_ZAPISU, 0), COALESCE(ID_ZAPISU_ZWERYFIKOWANE, 0), RODZAJ,"
                                " DATA_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (1, 2)"
                                " AND COALESCE(ID_GRUPY_OPERACJI, 0) = 0"
                                " UNION ALL SELECT COALESCE(ID_ZAPISU, 0), COALESCE(ID_ZAPISU_ZWERYFIKOWANE, 0), 102,"
                                " DATA_WYDATKU FROM RV_ST_WYDATEK WHERE ID_SRODKA = ?"),
                 Params(QVariantList{idSrodka, idSrodka}), [&wiersze](const qx::db::RowView& r) {
                     wiersze << Wiersz{r.integer(0), r.integer(1), int(r.integer(2)), r.date(3)};
                 });
    QString tekst;
    int nieDotyczy = 0;
    for (const Wiersz& w : wiersze) {
        const QString rodzaj = u'"' + NazwaRodzajuOperacji(w.Rodzaj, {}) + u'"';
        const QString data = w.Data.toString(QStringLiteral("yyyy-MM-dd"));
        if (w.Zapis < 0)
            tekst += QStringLiteral("Środka trwałego ") + nazwa
                     + QStringLiteral(" nie można rozliczać ponieważ przypisanie operacji ") + rodzaj
                     + QStringLiteral(" z dnia ") + data
                     + QStringLiteral(" do dokumentu zakupu nie zostało zweryfikowane. Otwórz formatkę środka trwałego"
                                      " a następnie jego operacji, dokonaj sprawdzenia poprawności przypisania, zapisz"
                                      " i spróbuj ponownie rozliczyć środek trwały.\r\n\r\n");
        else if (w.Zapis == 0 && w.Zweryfikowane != 0)
            ++nieDotyczy;
        else if (w.Zweryfikowane == 0)
            tekst += QStringLiteral("Program nie posiada wystarczających informacji, aby dokonać rozliczenia dokumentu"
                                    " przypisanego do operacji ")
                     + rodzaj + QStringLiteral(" z dnia ") + data
                     + QStringLiteral(". Otwórz formatkę środka trwałego a następnie jego operacji, dokonaj sprawdzenia"
                                      " kompletności wpisanych danych , zapisz i spróbuj ponownie uruchomić"
                                      " rozliczanie.\r\n\r\n");
    }
    if (nieDotyczy == wiersze.size())
        tekst += QStringLiteral("Żadna z operacji przypisanych do tego środka trwałego nie podlega rozliczaniu.\r\n");
    if (!tekst.isEmpty())
        tekst = QStringLiteral("Dotyczy środka trwałego ") + nazwa + QStringLiteral("\r\n") + tekst;
    return tekst;
}

QString KontrahenciDokumentowST(qx::db::Connection& c, const QList<int>& ids)
{
    QVariantList w;
    const QString sql = QStringLiteral("SELECT DISTINCT ID_KONTRAHENTA FROM RV_ZAPIS WHERE COALESCE(NIE_ROZLICZAJ, 0) = 0"
                                       " AND ID_KONTRAHENTA > 0 AND ID IN (")
                        + zapisySrodkow(ids, w) + QStringLiteral(") ORDER BY 1");
    QString tekst = QStringLiteral("(0");
    c.forEachRow(sql, Params(w), [&tekst](const qx::db::RowView& r) { tekst += u',' + QString::number(r.integer(0)); });
    return tekst + u')';
}

QString ZapisySrodkow(qx::db::Connection& c, const QList<int>& ids)
{
    QVariantList w;
    const QString a = lista(ids, w);
    const QString b = lista(ids, w);
    QString zapisy = QStringLiteral("0");
    c.forEachRow(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA IN (") + a
                     + QStringLiteral(") AND ID_ZAPISU <> 0 UNION SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA IN (")
                     + b + QStringLiteral(") AND ID_ZAPISU <> 0 ORDER BY 1"),
                 Params(w), [&zapisy](const qx::db::RowView& r) { zapisy += u',' + QString::number(r.integer(0)); });
    QVariantList w2;
    const QString d = lista(ids, w2);
    QString drugie = QStringLiteral("0");
    c.forEachRow(QStringLiteral("SELECT DISTINCT ID_ZAPISU_NODL FROM RV_ST_OPERACJA WHERE ID_SRODKA IN (") + d
                     + QStringLiteral(") AND ID_ZAPISU <> 0 AND ID_ZAPISU_NODL <> 0 ORDER BY 1"),
                 Params(w2), [&drugie](const qx::db::RowView& r) { drugie += u',' + QString::number(r.integer(0)); });
    return zapisy + u',' + drugie;
}

QList<int> RejestryZapisow(qx::db::Connection& c, const QString& zapisy)
{
    QList<int> ids;
    for (const QString& t : zapisy.split(u',', Qt::SkipEmptyParts))
        ids << t.trimmed().toInt();
    QVariantList w;
    const QString l = lista(ids, w);
    QList<int> rejestry;
    c.forEachRow(QStringLiteral("SELECT DISTINCT COALESCE(ID_REJESTRU_VAT, 0) FROM RV_ZAPIS WHERE ID IN (") + l
                     + QStringLiteral(") ORDER BY 1"),
                 Params(w), [&rejestry](const qx::db::RowView& r) { rejestry << int(r.integer(0)); });
    return rejestry;
}

QStringList ZapisyDoRozliczeniaST(qx::db::Connection& c, const QList<int>& ids, int idKontrahenta)
{
    QVariantList w;
    const QString d = dokumentyDoRozliczenia(ids, w);
    QStringList zapisy;
    c.forEachRow(d + QStringLiteral(" ORDER BY 1"), Params(w), [&zapisy, idKontrahenta](const qx::db::RowView& r) {
        if (idKontrahenta == 0 || r.integer(1) == idKontrahenta)
            zapisy << QString::number(r.integer(0));
    });
    return zapisy;
}

// ---- prints ----

QStringList WydrukiRejestruST(int rok)
{
    QStringList w{QStringLiteral("Ewidencja środków trwałych"), QStringLiteral("Karta środka trwałego"),
                  QStringLiteral("Roczne odpisy amortyzacyjne")};
    if (rok == 2007 || rok == 2008 || (rok >= 2011 && rok <= 2013))
        w << QStringLiteral("Wykorzystanie limitu amortyzacji 50 000 €");
    else if (rok == 2009 || rok == 2010)
        w << QStringLiteral("Wykorzystanie limitu amortyzacji 100 000 €");
    return w;
}

WydrukST WydrukRejestruST(int pozycja, const DaneWydrukuST& d)
{
    QVariantList p{d.IdFirmy, d.Rok, d.NazwaPelna, d.Adres.value(0), d.Adres.value(1), d.Adres.value(2)};
    switch (pozycja) {
    case 0:
        return {QStringLiteral("WykazSrodkowTrwalych"), QStringLiteral("RV.Rap.ST.Wykaz"),
                p << d.RodzajEwidencji << d.KoniecMiesiaca << d.OpcjaMonitu};
    case 1:
        return {QStringLiteral("KartaSrodkaTrwalego"), QStringLiteral("RV.Rap.ST.Karta"), p << d.IdSrodka};
    case 2:
        return {QString(), QStringLiteral("RV.Rap.ST.SumyRat"), {}};
    case 3:
        return {QStringLiteral("Amortyzacja50kEUR"), QStringLiteral("RV.Rap.ST.WykLim50kEUR"), p << d.OpisFiltru};
    default:
        return {};
    }
}

QString ZapytanieWykresuAmortyzacji(int idFirmy, int rok, int maska)
{
    return QStringLiteral(" exec RV_STW_Amortyzacja  ") + QString::number(idFirmy) + u',' + QString::number(rok) + u','
           + QString::number(maska);
}

QVariantList DaneWykresuAmortyzacji(int rok, int idFirmy, int idUzytkownika, int maska, const QString& nazwaFirmy)
{
    return {rok,
            idFirmy,
            idUzytkownika,
            QStringLiteral("AmortyzacjaSTRok"),
            ZapytanieWykresuAmortyzacji(idFirmy, rok, maska),
            nazwaFirmy + QStringLiteral("\r\nAmortyzacja środków trwałych - zestawienie roczne za rok ")
                + QString::number(rok)};
}

// ---- depreciation totals ----

QList<SumaUmorzenMiesiaca> SumaUmorzenFirmy(qx::db::Connection& c, const QDate& od, const QDate& do_, int idFirmy)
{
    // Summed by day, folded into months here: no engine's month function.
    QList<SumaUmorzenMiesiaca> w;
    c.forEachRow(QStringLiteral("SELECT o.DATA_OPERACJI, SUM(o.WARTOSC_OPERACJI) FROM RV_ST_OPERACJA o"
                                " JOIN RV_SRODEK_TRWALY s ON s.ID = o.ID_SRODKA WHERE s.ID_FIRMY = ?"
                                " AND o.RODZAJ IN (3, 12, 13) AND o.DATA_OPERACJI >= ? AND o.DATA_OPERACJI <= ?"
                                " GROUP BY o.DATA_OPERACJI ORDER BY o.DATA_OPERACJI"),
                 Params(QVariantList{idFirmy, od, do_}), [&w](const qx::db::RowView& r) {
                     const QDate m = PoczatekMiesiaca(r.date(0));
                     const Currency k = Currency::fromRaw(-r.integer(1));
                     if (!w.isEmpty() && w.last().Miesiac == m)
                         w.last().Kwota = w.last().Kwota + k;
                     else
                         w << SumaUmorzenMiesiaca{m, k};
                 });
    return w;
}

qx::db::Result AmortyzacjaWMiesiacach(qx::db::Connection& c, int idFirmy, int rok, int maska)
{
    std::vector<std::pair<qint64, qint64>> sumy(12, {0, 0});
    c.forEachRow(QStringLiteral("SELECT o.DATA_OPERACJI, o.RODZAJ, SUM(o.WARTOSC_OPERACJI) FROM RV_ST_OPERACJA o"
                                " JOIN RV_SRODEK_TRWALY s ON s.ID = o.ID_SRODKA WHERE s.ID_FIRMY = ?"
                                " AND o.RODZAJ IN (3, 4, 6, 12, 13) AND o.DATA_OPERACJI >= ? AND o.DATA_OPERACJI < ?"
                                " GROUP BY o.DATA_OPERACJI, o.RODZAJ"),
                 Params(QVariantList{idFirmy, QDate(rok, 1, 1), QDate(rok + 1, 1, 1)}),
                 [&sumy](const qx::db::RowView& r) {
                     auto& s = sumy[std::size_t(r.date(0).month() - 1)];
                     const int rodzaj = int(r.integer(1));
                     (rodzaj == OperacjaRataPlanowana || rodzaj == OperacjaRataPlanowanaSzara ? s.second : s.first) -=
                         r.integer(2);
                 });
    std::vector<QVariantList> wiersze;
    for (int m = 0; m < 12; ++m)
        if (maska & (1 << m))
            wiersze.push_back({m + 1, qlonglong(sumy[std::size_t(m)].first), qlonglong(sumy[std::size_t(m)].second)});
    return qx::db::Result::fromRows({QStringLiteral("MIESIAC"), QStringLiteral("ZAKSIEGOWANA"),
                                     QStringLiteral("PLANOWANA")},
                                    std::move(wiersze));
}

std::pair<QDate, QDate> ZakresRatFirmy(qx::db::Connection& c, int idFirmy)
{
    auto r = c.exec(QStringLiteral("SELECT MIN(o.DATA_OPERACJI), MAX(o.DATA_OPERACJI) FROM RV_ST_OPERACJA o"
                                   " JOIN RV_SRODEK_TRWALY s ON s.ID = o.ID_SRODKA WHERE s.ID_FIRMY = ?"
                                   " AND o.RODZAJ IN (3, 12, 13)"),
                    Params(QVariantList{idFirmy}));
    const QDate brak(1900, 1, 1);
    if (r.eof() || r.value(0).isNull())
        return {brak, brak};
    return {r.value(0).toDate(), r.value(1).toDate()};
}

namespace {

// The acceptance wizard's grid of register entries reads its columns by
// position: their order here is what it shows.
QString widokDokumentowNadrzednych()
{
    QString typ = QStringLiteral("CASE COALESCE(z.TYP_VAT, 0)");
    for (int i = 0; i < NazwyTypowVAT.size(); ++i)
        typ += QStringLiteral(" WHEN ") + QString::number(i) + QStringLiteral(" THEN '") + NazwyTypowVAT[i] + u'\'';
    typ += QStringLiteral(" ELSE '' END");
    return QStringLiteral("CREATE VIEW RV_V_DOKUMENTY_NADRZEDNE AS SELECT z.ID, z.ID_FIRMY, z.NR_ZAPISU_REJESTRU,"
                          " z.NR_DOKUMENTU, z.WARTOSC_NETTO, z.WARTOSC_VAT, z.TYP_VAT, ")
           + typ
           + QStringLiteral(" AS NAZWA_TYPU_VAT, z.ODLICZENIE_VAT, CASE COALESCE(z.ODLICZENIE_VAT, 0)"
                            " + COALESCE(z.BEZ_ODLICZENIA_TYP, 0) WHEN 1 THEN 'Całkowite' WHEN 2 THEN 'Proporcjonalne'"
                            " WHEN 4 THEN 'Bez odliczenia' WHEN 5 THEN 'Bez odliczenia - paliwo'"
                            " WHEN 6 THEN 'Bez odliczenia - pojazdy' ELSE '' END AS OPIS_ODLICZENIA,"
                            " z.DATA_ZAPISU, z.DATA_WYSTAWIENIA_FAKTURY, z.ID_KONTRAHENTA, z.ID_REJESTRU_VAT,"
                            " r.NAZWA AS NAZWA_REJESTRU, z.KIERUNEK, z.STATUS, z.DATA_NALICZENIA_VAT"
                            " FROM RV_ZAPIS z LEFT JOIN RV_REJESTR_VAT r ON r.ID = z.ID_REJESTRU_VAT");
}

// The settlement's two rights the fixed-asset register and the VAT register
// list check.
const char* const kPrawaRozliczen =
    "INSERT INTO RV_UPRAWNIENIE (KOD, OPIS, RODZAJ, KODTREE, POZIOMTREE, TEKST, LICZNIK) VALUES"
    " ('Rv.Fm.Op.RejVAT.Rozlicz', 'Rozliczanie dokumentów', 'FW', '001002007009011', 4,"
    " 'Firma - rejestry VAT - rozliczanie dokumentów', 0);"
    "INSERT INTO RV_UPRAWNIENIE (KOD, OPIS, RODZAJ, KODTREE, POZIOMTREE, TEKST, LICZNIK) VALUES"
    " ('Rv.Fm.Op.RejVAT.DokRozl', 'Dokumenty rozliczające', 'FW', '001002007009012', 4,"
    " 'Firma - rejestry VAT - dokumenty rozliczające', 0)";

} // namespace

void registerRegisterProcedures()
{
    auto& steps = qx::schema::StepRegistry::instance();
    steps.add({1110, QStringLiteral("Środki trwałe: widok dokumentów nadrzędnych, prawa rozliczeń"),
               widokDokumentowNadrzednych() + u';' + QString::fromUtf8(kPrawaRozliczen), {}, {}, {}});
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_STSumaUmorzenFirmy"), [](qx::db::Connection& c, const QVariantList& a) {
        std::vector<QVariantList> wiersze;
        for (const SumaUmorzenMiesiaca& m : SumaUmorzenFirmy(c, qx::book::DataArgumentu(a.value(0)),
                                                                 qx::book::DataArgumentu(a.value(1)), a.value(2).toInt()))
            wiersze.push_back({m.Miesiac, qlonglong(m.Kwota.raw())});
        return qx::db::Result::fromRows({QStringLiteral("ROK"), QStringLiteral("Kwota")}, std::move(wiersze));
    });
    r.add(QStringLiteral("RV_STW_Amortyzacja"), [](qx::db::Connection& c, const QVariantList& a) {
        return AmortyzacjaWMiesiacach(c, a.value(0).toInt(), a.value(1).toInt(), a.value(2).toInt());
    });
}

} // namespace qx::assets
