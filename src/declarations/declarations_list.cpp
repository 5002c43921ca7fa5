// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declarations_list.h"
#include "core/data/data_module.h"
#include "core/lookups/activity_procedures.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "declarations/predicates.h"
#include "declarations/vat_functions.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/id_set.h"

namespace qx::declarations {


namespace {

QVariantList zbior(qx::db::Connection& c, const QList<int>& ids)
{
    return {qx::db::WartoscZbioru(c.engine(), ids)};
}

QString wZbiorze(qx::db::Connection& c, const QString& kolumna = QStringLiteral("ID"))
{
    return kolumna + QStringLiteral(" in ") + qx::db::ZbiorIdentyfikatorow(c.engine());
}

} // namespace

QString ZrodloListyDeklaracji(bool pracownicy)
{
    // The status text's prefix: N no status code, T paper, E electronic.
    return QStringLiteral("SELECT p.ID, p.MIESIAC_ROK, w.NAZWA AS nazwa_D, w.TYP, p.ID_WZORCA, p.DATA_DO, "
                          "p.NAZWA AS nazwa_P, p.KOMENTARZ AS Opis, p.WLASCIWA, w.POLEPRZELEWU, p.DATA, "
                          "p.ID_UDZIALOWCA, p.STATUS, p.INFORMACJE, p.OSTRZEZENIA, p.BLEDY, p.BLEDY_ED, "
                          "p.E_DEKLARACJA, p.STATUS_KOD, p.UPO, w.NAZWA_TYPU AS NazwaTypu, p.SERWER_ED, "
                          "p.DATAPLANOWEGOWYSLANIA, p.DATAWYSLANIA, p.WZORZEC, ")
           + (pracownicy ? QStringLiteral("p.PODATNIK, p.UDZIALOWIECFIRMA, ") : QStringLiteral("p.UDZIALOWIECFIRMA, p.PODATNIK, "))
           + QStringLiteral("u.NAZWA AS nazwa_U, p.LICZONA, "
                            "CASE WHEN COALESCE(p.STATUS_KOD,0) = 0 THEN 'N:' WHEN p.STATUS_KOD BETWEEN 800 AND 899 "
                            "THEN 'T:' ELSE 'E:' END || COALESCE(p.STATUS,'') AS Status_ex FROM RV_DEKLARACJA p");
}

QString FiltrGlownyListyDeklaracji(bool firma, bool pracownicy)
{
    const QString typy = !firma      ? QStringLiteral("1,9,19,22,23,24,38,41,42")
                         : pracownicy ? QStringLiteral("7,8,20,41")
                                      : QStringLiteral("3,4,5,10,13,15,16,17,21,25,26,36,37,39,40,43");
    return QStringLiteral("(p.ID_UDZIALOWCA = :udzialowiec and w.TYP in (") + typy + QStringLiteral("))");
}

QList<TKolumnaListyDeklaracji> KolumnyListyDeklaracji(bool eDeklaracje, bool pracownicy)
{
    QList<TKolumnaListyDeklaracji> k{
        {QStringLiteral("MIESIAC_ROK"), QStringLiteral("Okres od"), 90, {}},
        {QStringLiteral("DATA_DO"), QStringLiteral("Okres do"), 90, {}},
        {QStringLiteral("nazwa_D"), QStringLiteral("Wzorzec"), 150, {}},
        {QStringLiteral("nazwa_P"), QStringLiteral("Nazwa"), 100, {}},
        {QStringLiteral("Opis"), QStringLiteral("Opis"), 150, {}},
        {QStringLiteral("DATA"), QStringLiteral("Data utw./mod."), 90, {}},
        {QStringLiteral("WLASCIWA"), QStringLiteral("US"), 30, {}},
        {QStringLiteral("Status_ex"), QStringLiteral("Tryb i status deklaracji"), 200,
         QStringLiteral("N:Nie określono, E: elektroniczna, T: tradycyjna \"papierowa\"")}};
    if (!eDeklaracje)
        return k;
    if (pracownicy)
        k.append({QStringLiteral("PODATNIK"), QStringLiteral("Pracownik"), 200, {}});
    k += QList<TKolumnaListyDeklaracji>{
        {QStringLiteral("INFORMACJE"), QStringLiteral("Inf."), 30, QStringLiteral("Informacje odnośnie deklaracji")},
        {QStringLiteral("OSTRZEZENIA"), QStringLiteral("Ostrz."), 40, QStringLiteral("Ostrzeżenia deklaracji")},
        {QStringLiteral("BLEDY"), QStringLiteral("Błędy"), 40, QStringLiteral("Błędy w deklaracji")},
        {QStringLiteral("BLEDY_ED"), QStringLiteral("Błędy e-dekl"), 40, QStringLiteral("Błędy w e-deklaracji")},
        {QStringLiteral("SERWER_ED"), QStringLiteral("S"), 25,
         QStringLiteral("Serwer, na jaki ma być wysłana deklaracja: T-testowy,P- Ministerstwa Finansów (d. \"produkcyjny\")")},
        {QStringLiteral("DATAPLANOWEGOWYSLANIA"), QStringLiteral("Wysłać dn."), 90, {}},
        {QStringLiteral("DATAWYSLANIA"), QStringLiteral("Wysłano dn."), 90, {}},
        {QStringLiteral("nazwa_U"), QStringLiteral("Podpisujący"), 100, {}},
        {QStringLiteral("LICZONA"), QStringLiteral("R"), 25,
         QStringLiteral("Symbol w kolumnie oznacza, że deklaracja została zapisana przy wyłączonej opcji "
                        "automatycznego obliczania")}};
    return k;
}

QList<TWartoscFiltru> WpisyWyboruDeklaracji(const TKontekstWyboru& k)
{
    QList<TWartoscFiltru> w;
    const auto dodaj = [&](const char* podpis, int typ) { w.append({QString::fromUtf8(podpis), typ}); };
    const int y = k.Rok;
    if (k.Firma && k.Pracownicy) {
        dodaj(" PIT-11", 7);
        if (y < 2012)
            dodaj(" NIP-3", 20);
        else
            dodaj(" ZAP-3", 41);
        dodaj(" PIT-40", 8);
        return w;
    }
    if (k.Firma) {
        if (y >= 2010)
            dodaj(" UPL-1", 39);
        if (y >= 2012)
            dodaj(" OPL-1", 43);
        if (k.PlatnikVAT) {
            dodaj(k.VATKwartalny || k.MalyPodatnik ? " VAT-7K" : " VAT-7", 3);
            dodaj(" VAT-UE", 10);
            dodaj(" VAT-UEK", 13);
            if (!k.KoniecVAT)
                dodaj(" VAT-R", 15);
            else if (y >= 2010)
                dodaj(" VAT-Z", 36);
        }
        if (k.RodzajEwidencji != 2) {
            if (k.Udzialowcow == 1) {
                dodaj(" NIP-1", 16);
                if (y >= 2011)
                    dodaj(" EDG-1", 40);
            } else {
                dodaj(" NIP-2", 17);
            }
        }
        if (y >= 2007) {
            dodaj(" ZPIT-4", 4);
            dodaj(" PIT-4R", 21);
            if (k.Miesiac >= QDate(2010, 5, 1))
                dodaj(" ZPIT-8A", 37);
            dodaj(" PIT-8AR", 25);
        } else {
            dodaj(" PIT-4", 4);
        }
        return w;
    }
    if (y >= 2010)
        dodaj(" UPL-1", 38);
    if (y >= 2012) {
        dodaj(" OPL-1", 42);
        dodaj(" ZAP-3", 41);
    }
    // No module of a later edition is here: the year gates stay as they are.
    const bool pit36 = y < 2014 || k.SerwerProducenta;
    if (k.Ryczalt) {
        if (y <= 2013)
            dodaj(" PIT-28", 22);
        if (k.Najmy && y >= 2007)
            dodaj(" ZPIT-5 (Najem) ", 1);
    } else if (y < 2007) {
        if (k.Liniowy)
            dodaj(" PIT-5L", 9);
        else
            dodaj(" PIT-5", 1);
    } else if (!k.Liniowy) {
        dodaj(" ZPIT-5", 1);
        if (pit36)
            dodaj(" PIT-36", 23);
    } else {
        dodaj(" ZPIT-5L", 9);
        if (pit36)
            dodaj(" PIT-36L", 24);
        if (k.Najmy)
            dodaj(" ZPIT-5 (Najem) ", 1);
    }
    if (y < 2012)
        dodaj(" NIP-3", 19);
    return w;
}

TKontekstWyboru KontekstWyboruDeklaracji(qx::db::Connection& c, bool pracownicy)
{
    TKontekstWyboru k;
    k.Firma = RodzajKontekstu() == KontekstFirmy;
    k.Pracownicy = pracownicy;
    k.Rok = AktualnyRok;
    k.Miesiac = AktualnyMiesiac;
    if (k.Firma) {
        const int firma = AktualnaFirma.Id;
        k.PlatnikVAT = AktualnaFirma.PlatnikVAT;
        if (k.PlatnikVAT) {
            k.VATKwartalny = AktualnaFirma.KwartalnyVAT != 0;
            try {
                const qx::db::StatementsMayFail mayFail;
                k.MalyPodatnik = RV_D_CzyMP(c, firma, k.Miesiac) != 0;
                auto r = c.exec(QStringLiteral("select RV_DATA_KONCA_VAT from FIRMA where ID_FIRMY = ?"),
                                qx::db::Params(QVariantList{firma}));
                const QDate koniec = r.eof() ? QDate() : r.value(0).toDate();
                k.KoniecVAT = koniec.isValid() && koniec != QDate(1899, 12, 31) && koniec != QDate(1899, 12, 30);
            } catch (const qx::db::DbError&) {
                k.KoniecVAT = false;
            }
        }
        try {
            const qx::db::StatementsMayFail mayFail;
            k.RodzajEwidencji = RodzajEwidencjiWRoku(c, firma, k.Rok);
        } catch (const qx::db::DbError&) {
            k.RodzajEwidencji = 0;
        }
        k.Udzialowcow = LiczbaUdzialowcowFirmy(c, firma, k.Miesiac);
    } else {
        k.Ryczalt = CzyUdzialowiecRyczalt(c, 0, k.Rok);
        k.Najmy = CzyUdzialowiecMaNajmy(c, AktualnyUdzialowiec.Id, k.Miesiac);
        k.Liniowy = CzyUdzialowiecLiniowy(c, k.Rok);
        k.SerwerProducenta = DataM && IsMakerServer(*DataM);
    }
    return k;
}

QString PobierzUprawnienieObliczania(qx::db::Connection& c, int typ)
{
    auto r = c.exec(QStringLiteral("select UPROBLICZ from RV_WZORZEC_DEKLARACJI where TYP = ? order by ID"),
                    qx::db::Params(QVariantList{typ}));
    return r.eof() ? QString() : r.value(0).toString();
}

QList<int> DeklaracjeOStatusach(qx::db::Connection& c, const QList<int>& ids, const QList<int>& kody)
{
    QList<int> wynik;
    if (ids.isEmpty())
        return wynik;
    QStringList k;
    for (int kod : kody)
        k << QString::number(kod);
    auto r = c.exec(QStringLiteral("select ID from RV_DEKLARACJA where ") + wZbiorze(c)
                        + QStringLiteral(" and STATUS_KOD in (") + k.join(u',') + QStringLiteral(") order by ID"),
                    qx::db::Params(zbior(c, ids)));
    for (; !r.eof(); r.next())
        wynik << r.value(0).toInt();
    return wynik;
}

bool CzySaWTrakcieWysylania(qx::db::Connection& c, const QList<int>& ids)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return !DeklaracjeOStatusach(c, ids, {904}).isEmpty();
    } catch (const qx::db::DbError&) {
        return false;
    }
}

int UstawDatePlanowanegoWyslania(qx::db::Connection& c, const QList<int>& ids, const std::optional<QDate>& data)
{
    if (ids.isEmpty())
        return 0;
    qx::db::Transaction t(c);
    const int n = c.exec(QStringLiteral("update RV_DEKLARACJA set DATAPLANOWEGOWYSLANIA = ? where ")
                                + wZbiorze(c) + QStringLiteral(" and STATUS_KOD in (901,900)"),
                            qx::db::Params(QVariantList{data ? QVariant(*data) : QVariant(QMetaType(QMetaType::QDate)),
                                                        qx::db::WartoscZbioru(c.engine(), ids)}))
                      .rowsAffected();
    t.commit();
    return n;
}

int UpowaznionyDoPodpisu(qx::db::Connection& c, bool firma, int id)
{
    auto r = c.exec(QStringLiteral("select IDPRACOWNIKA from RV_ODPOWIEDZIALNOSC where ZAKRES = 5 and IDFIRMY = ?"),
                    qx::db::Params(QVariantList{firma ? id : -id}));
    return r.eof() ? 0 : r.value(0).toInt();
}

int PrzypiszPodpisujacego(qx::db::Connection& c, const QList<int>& ids, int idUzytkownika)
{
    if (ids.isEmpty())
        return 0;
    qx::db::Transaction t(c);
    const int n = c.exec(QStringLiteral("update RV_DEKLARACJA set ID_PODPISUJACEGO = ? where ") + wZbiorze(c)
                                + QStringLiteral(" and STATUS_KOD = 901"),
                            qx::db::Params(QVariantList{idUzytkownika, qx::db::WartoscZbioru(c.engine(), ids)}))
                      .rowsAffected();
    t.commit();
    return n;
}

QString NazwaPlikuDoUdostepnienia(const QString& opis)
{
    QString n;
    for (QChar z : opis)
        n += QStringLiteral("/\\:*?\"<>|").contains(z) || z.unicode() < 32 ? u'_' : z;
    n = n.trimmed();
    while (n.startsWith(u'.'))
        n.remove(0, 1);
    return n.isEmpty() ? QStringLiteral("deklaracja") : n;
}

void UsunDaneDeklaracji(qx::db::Connection& c, const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return;
    const QVariantList w{qx::db::WartoscZbioru(c.engine(), ids)};
    c.exec(QStringLiteral("delete from RV_ZAPIS_DEKLARACJI where ") + wZbiorze(c, QStringLiteral("ID_DEKLARACJI")),
              qx::db::Params(w));
    c.exec(QStringLiteral("delete from RV_D_KOMUNIKATY where ") + wZbiorze(c, QStringLiteral("IDDEKLARACJI")),
              qx::db::Params(w));
    c.exec(QStringLiteral("delete from RV_D_SZCZEGOLY where ") + wZbiorze(c, QStringLiteral("IDDEKLARACJI")),
           qx::db::Params(w));
    c.exec(QStringLiteral("delete from RV_EDOKUMENT where TABELA = 'RV_Deklaracja' and ")
               + wZbiorze(c, QStringLiteral("ID_OBIEKTU")),
           qx::db::Params(w));
}

} // namespace qx::declarations
