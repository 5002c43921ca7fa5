// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's own settings on the card's connection.
#include "firms/firm_options.h"
#include "platform/db/error.h"

namespace qx::firms {

namespace {

using qx::db::Params;

const QString kEDeklaracje = QStringLiteral("UzywajEDeklaracji");

QVariantMap klucz(int idFirmy, const QString& nazwa)
{
    return {{QStringLiteral("firma"), idFirmy}, {QStringLiteral("nazwa"), nazwa}};
}

bool tak(qx::db::Connection& c, int idFirmy, const char* nazwa)
{
    return OpcjaFirmy(c, idFirmy, QLatin1String(nazwa), QStringLiteral("0")).trimmed().toInt() != 0;
}

int indeks(qx::db::Connection& c, int idFirmy, const char* nazwa)
{
    return qBound(0, OpcjaFirmy(c, idFirmy, QLatin1String(nazwa), QStringLiteral("0")).trimmed().toInt(), 1);
}

QString jedynka(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

const QList<TypEDeklaracji>& TypyEDeklaracji()
{
    static const QList<TypEDeklaracji> typy{{"PIT-4R", 21}, {"PIT-8AR", 25}, {"VAT-7 lub VAT-7K", 3}, {"VAT-UE", 10},
                                            {"VAT-UEK", 13}, {"VAT-R", 15},  {"VAT-Z", 36}};
    return typy;
}

QString OpcjaFirmy(qx::db::Connection& c, int idFirmy, const QString& nazwa, const QString& domyslna)
{
    try {
        auto r = c.exec(QStringLiteral("select Wartosc from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = :nazwa "
                                       "and UdzialowiecProgramFirma = 1 and IDFirmyUdzialowca = :firma and IDUzytkownika = 0"),
                        Params(klucz(idFirmy, nazwa)));
        return r.eof() ? domyslna : r.value(0).toString();
    } catch (const qx::db::DbError&) {
        return domyslna;
    }
}

void UstawOpcjeFirmy(qx::db::Connection& c, int idFirmy, const QString& nazwa, const QString& wartosc)
{
    QVariantMap p = klucz(idFirmy, nazwa);
    p.insert(QStringLiteral("wartosc"), wartosc);
    auto r = c.exec(QStringLiteral("update RV_USTAWIENIA_SYSTEMOWE set Wartosc = :wartosc where NazwaOpcji = :nazwa "
                                   "and UdzialowiecProgramFirma = 1 and IDFirmyUdzialowca = :firma and IDUzytkownika = 0"),
                    Params(p));
    if (r.rowsAffected() == 0)
        c.exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, IDUzytkownika, IDTypuWartosci, Wartosc, "
                              "IDFirmyUdzialowca, UdzialowiecProgramFirma) values (:nazwa, 0, 1, :wartosc, :firma, 1)"),
               Params(p));
}

OpcjeFirmy WczytajOpcjeFirmy(qx::db::Connection& c, int idFirmy)
{
    OpcjeFirmy o;
    try {
        auto r = c.exec(QStringLiteral("select Wartosc from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = :nazwa "
                                       "and UdzialowiecProgramFirma = 1 and IDFirmyUdzialowca = :firma"),
                        Params(klucz(idFirmy, kEDeklaracje)));
        QList<int> zapisane;
        for (; !r.eof(); r.next()) {
            bool liczba = false;
            const int kod = r.value(0).toString().trimmed().toInt(&liczba);
            if (liczba)
                zapisane << kod;
        }
        // In the list's order; codes the list does not know are left out.
        for (const TypEDeklaracji& t : TypyEDeklaracji())
            if (zapisane.contains(t.Kod))
                o.EDeklaracje << t.Kod;
    } catch (const qx::db::DbError&) {
        o.EDeklaracje.clear();
    }
    o.DrukujUID = tak(c, idFirmy, "DrukujUID");
    o.DrukujNaglowekUPO = tak(c, idFirmy, "DrukujNaglowekUPO");
    o.DrukujUPO = tak(c, idFirmy, "DrukujUPO");
    o.ZapisaneJakoGotowe = tak(c, idFirmy, "ZapisaneJakoGotowe");
    o.DokadEDeklaracje = indeks(c, idFirmy, "DokadEDeklaracje");
    o.KsiegowanieReczne = indeks(c, idFirmy, "KsiegowanieReczne");
    o.UEKdoUEK = tak(c, idFirmy, "UEKdoUEK");
    o.DrukujFPFGSP = tak(c, idFirmy, "DrukujFPFGSP");
    return o;
}

void ZapiszOpcjeFirmy(qx::db::Connection& c, int idFirmy, const OpcjeFirmy& o)
{
    for (const TypEDeklaracji& t : TypyEDeklaracji()) {
        QVariantMap p = klucz(idFirmy, kEDeklaracje);
        p.insert(QStringLiteral("kod"), QString::number(t.Kod));
        c.exec(QStringLiteral("delete from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = :nazwa and UdzialowiecProgramFirma = 1 "
                              "and IDFirmyUdzialowca = :firma and Wartosc = :kod"),
               Params(p));
        if (o.EDeklaracje.contains(t.Kod))
            c.exec(QStringLiteral("insert into RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, IDUzytkownika, IDTypuWartosci, Wartosc, "
                                  "IDFirmyUdzialowca, UdzialowiecProgramFirma) values (:nazwa, 0, 1, :kod, :firma, 1)"),
                   Params(p));
    }
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("DrukujUID"), jedynka(o.DrukujUID));
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("DrukujNaglowekUPO"), jedynka(o.DrukujNaglowekUPO));
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("DrukujUPO"), jedynka(o.DrukujUPO));
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("ZapisaneJakoGotowe"), jedynka(o.ZapisaneJakoGotowe));
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("DokadEDeklaracje"), QString::number(o.DokadEDeklaracje));
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("KsiegowanieReczne"), QString::number(o.KsiegowanieReczne));
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("UEKdoUEK"), jedynka(o.UEKdoUEK));
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("DrukujFPFGSP"), jedynka(o.DrukujFPFGSP));
}

std::pair<int, int> MiesiacZTekstu24d(const QString& wartosc, const QDate& dzis)
{
    bool rokOk = false, miesiacOk = false;
    int rok = wartosc.left(4).toInt(&rokOk);
    int miesiac = wartosc.mid(4, 2).toInt(&miesiacOk);
    if (!rokOk)
        rok = dzis.isValid() ? dzis.year() : 2013;
    if (!miesiacOk || miesiac < 1 || miesiac > 12)
        miesiac = dzis.isValid() ? dzis.month() : 1;
    return {rok, miesiac};
}

std::pair<int, int> WczytajMiesiac24d(qx::db::Connection& c, int idFirmy, const QDate& dzis)
{
    const QString domyslna = dzis.isValid() ? dzis.toString(QStringLiteral("yyyyMM")) + QStringLiteral("01") : QString();
    return MiesiacZTekstu24d(OpcjaFirmy(c, idFirmy, QStringLiteral("Miesiac24dPDOF"), domyslna), dzis);
}

void ZapiszMiesiac24d(qx::db::Connection& c, int idFirmy, int rok, int miesiac)
{
    UstawOpcjeFirmy(c, idFirmy, QStringLiteral("Miesiac24dPDOF"), QDate(rok, miesiac, 1).toString(QStringLiteral("yyyyMMdd")));
}

QString TekstInformacji24d()
{
    return QStringLiteral(
        "Informacja o opcjach funkcjonalności związanych z obsługą operacji 24d PDOF|"
        "Panel obok pozwala ustalić miesiąc, od którego program samodzielnie kontroluje operacje związane z art. 24d "
        "ustawy o PDOF.|"
        "Data dotyczy wyłącznie pozarolniczej działalności gospodarczej; w przypadku najmu i ryczałtu można ją pominąć.|"
        "Data dotyczy operacji <Bold>wyksięgowywania zaległych należności</Bold>, a nie księgowania dokumentów: "
        "wyksięgowania z datą wcześniejszą uznawane są za prawidłowe i nie są kontrolowane.|"
        "Opcja pozwala uniknąć korygowania wcześniejszych zapisów wstecz.|"
        "Datę można zmienić w dowolnym momencie, np. cofnąć ją, usunąć wyksięgowania wprowadzone ręcznie i pozwolić "
        "programowi wstawić je samodzielnie.|"
        "Wyksięgowania wprowadzone ręcznie nie są pokazywane na panelu operacji art. 24d.|"
        "Panel nadal pokazuje w kolumnie operacji zaległych kwoty, które program uznaje za należne, z adnotacją w "
        "kolumnie \"Uwagi\"; operacje sprzed daty pokazywane są na nim na szaro.|"
        "Wyłączenie opcji \"Aktualizuj na bieżąco stan operacji 24d PDOF\" wstrzymuje kontrolę po każdej operacji, co "
        "przyspiesza pracę programu i pozostawia kontrolę użytkownikowi (menu \"Operacje w księdze\").|"
        "Operacje pojedynczego zapisu można zaktualizować poleceniem \"Aktualizuj operacje związane z art 24d PDOF\" z "
        "menu kontekstowego zapisu.");
}

} // namespace qx::firms
