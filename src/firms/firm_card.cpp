// SPDX-License-Identifier: GPL-3.0-or-later
// The firm card's checks, modes, carry-over months and responsible persons.
#include "firms/firm_card.h"
#include "core/common/validators.h"
#include "core/data/program_procedures.h"
#include "core/lookups/activity_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "platform/db/error.h"

namespace qx::firms {

TUslugiKartyFirmy UslugiKartyFirmy;

namespace {

using qx::db::Params;

OdmowaKarty odmowa(const QString& komunikat, char16_t strona, const QString& kontrolka = {})
{
    return {true, komunikat, strona, kontrolka};
}

bool jestWiersz(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return !c.exec(sql, Params(wartosci)).eof();
    } catch (const qx::db::DbError&) {
        // The card's reads count a failure as no row.
        return false;
    }
}

} // namespace

QString KomunikatKsiegi2007()
{
    return QStringLiteral(
        "W związku z wejściem w życie rozporządzenia Ministra Finansów w sprawie sposobu prowadzenia księgi "
        "przychodów i rozchodów, które przewiduje wybór sposobu prowadzenia księgi założonej  przed 15 marca 2007, "
        "użytkownik powinien określić, czy będzie w roku 2007 stosował stary czy nowy wzór księgi.\n\nCelem "
        "podjęcia decyzji na zakładce 'Ustawienia' zdecyduj o wartości parametru: 'Stosuj nowy wzór KPiR w roku "
        "2007'");
}

OdmowaKarty SprawdzKarteFirmy(qx::db::Connection& c, StanKartyFirmy& s)
{
    if (s.DataRozpoczecia.isValid() && s.DataRozpoczecia > QDate(2007, 3, 15))
        s.Ksiega2007 = 1;
    if (!JestRodzajDoRoku(c, s.IdFirmy, s.RokAktualny))
        return odmowa(QStringLiteral("Nie określono rodzaju działalności dla roku ") + QString::number(s.RokAktualny)
                          + QStringLiteral(" !"),
                      Strona::RodzajDzialalnosci);
    if (!s.StawkiWybrane)
        return odmowa(QStringLiteral("Nie wybrano ani jednej stawki VAT dla dokumentów pierwotnych lub korygujących !"),
                      Strona::StawkiVAT);
    if (s.NazwaKrotka.trimmed().isEmpty())
        return odmowa(QStringLiteral("Proszę wpisać nazwę skróconą !"), Strona::DaneOgolne, QStringLiteral("ENazwaKrotka"));
    if (s.NazwaPelna.trimmed().isEmpty())
        return odmowa(QStringLiteral("Proszę wpisać nazwę pełną !"), Strona::DaneOgolne, QStringLiteral("ENazwaPelna"));
    if (!s.MaAdres)
        return odmowa(QStringLiteral("Proszę zdefiniować adres firmy !"), Strona::Adresowe);
    if (s.TrybNumeracji != 1 && s.TrybNumeracji != 2)
        return odmowa(QStringLiteral("Proszę wybrać Rodzaj Numeracji zapisów !"), Strona::UstawieniaEwidencji,
                      QStringLiteral("GBNumeracja"));
    if (s.RokAktualny < 1995)
        return odmowa(QStringLiteral("Proszę wybrać prawidłowy rok aktualny !"), Strona::UstawieniaEwidencji,
                      QStringLiteral("ERokAktualny"));
    if (s.RokAktualny == 2007 && s.Ksiega2007 == -1 && s.RodzajEwidencji == 1)
        return odmowa(KomunikatKsiegi2007(), Strona::UstawieniaEwidencji, QStringLiteral("CKsiega2007"));
    if (OdmowaKarty o = SprawdzTrybyRozliczeniaVAT(TrybyRozliczeniaVAT(c, s.IdFirmy)); o.Odmowa)
        return o;
    if (s.PlatnikVAT && !SprawdzNIP(s.NIP) && !ZadajPytanie(QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?")))
        return odmowa({}, Strona::DaneOgolne, QStringLiteral("ENip"));
    return {};
}

std::vector<TrybRozliczeniaVAT> TrybyRozliczeniaVAT(qx::db::Connection& c, int idFirmy)
{
    std::vector<TrybRozliczeniaVAT> tryby;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select rv_data_od, mp, kwartalny_vat from HistoriaMP where id_firmy = ? "
                                       "order by rv_data_od"),
                        Params(QVariantList{idFirmy}));
        for (; !r.eof(); r.next())
            tryby.push_back({r.value(0).toDate(), r.value(1).toInt() != 0, r.value(2).toInt() != 0});
    } catch (const qx::db::DbError&) {
        // An unreadable list passes the check, as the card's reads do.
        tryby.clear();
    }
    return tryby;
}

OdmowaKarty SprawdzTrybyRozliczeniaVAT(const std::vector<TrybRozliczeniaVAT>& tryby)
{
    const QDate granica(2002, 10, 1);
    TrybRozliczeniaVAT poprzedni{QDate(1890, 1, 1), false, false};
    bool pierwszy = true;
    for (const TrybRozliczeniaVAT& t : tryby) {
        if (t.Od < granica && t.MalyPodatnik)
            return odmowa(QStringLiteral("Podatnik nie może być Małym Podatnikiem przed 1 października 2002 roku !"),
                          Strona::RozliczanieVAT);
        if (t.Od < granica && t.Kwartalny)
            return odmowa(QStringLiteral("Podatnik nie może rozliczać się kwartalnie przed 1 października 2002 roku !"),
                          Strona::RozliczanieVAT);
        const QDate rokPozniej = QDate(poprzedni.Od.year(), poprzedni.Od.month(), 1).addYears(1);
        if (t.Od < rokPozniej
            && PokazKomunikat(QStringLiteral("Następuje zmiana sposobu rozliczania podatku VAT w obrębie roku! Czy zapisać?"),
                              QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OKCANCEL)
                   != IDOK)
            return odmowa({}, Strona::RozliczanieVAT);
        if (!pierwszy && t.MalyPodatnik == poprzedni.MalyPodatnik && t.Kwartalny == poprzedni.Kwartalny)
            return odmowa(QStringLiteral("Typ rozliczenia VAT musi pokazywać zmiany rozliczenia VAT w czasie !"),
                          Strona::RozliczanieVAT);
        poprzedni = t;
        pierwszy = false;
    }
    return {};
}

QString OpisTrybuRozliczeniaVAT(int kod)
{
    if (kod == 11)
        return QStringLiteral("Mały podatnik");
    if (kod == 10)
        return QStringLiteral("Kwartalne");
    return QStringLiteral("Miesięczne");
}

QString OpisTrybuVATUE(const QVariant& miesieczne)
{
    const QString t = miesieczne.toString().trimmed();
    const bool tak = t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || t == QStringLiteral("1")
                     || t.compare(QStringLiteral("t"), Qt::CaseInsensitive) == 0;
    return tak ? QStringLiteral("miesięczne") : QStringLiteral("kwartalne");
}

bool JestRodzajDoRoku(qx::db::Connection& c, int idFirmy, int rok)
{
    return jestWiersz(c, QStringLiteral("select ID from RV_HISTORIA_DZIALALNOSCI where IDFIRMY = ? and Rok <= ? limit 1"),
                      {idFirmy, rok});
}

bool SaZapisyOdRoku(qx::db::Connection& c, int idFirmy, int rok)
{
    return jestWiersz(c, QStringLiteral("select ID from RV_ZAPIS where ID_FIRMY = ? and DATA_ZAPISU >= ? limit 1"),
                      {idFirmy, QDate(rok, 1, 1)});
}

MiesiacePrzeniesienia UstalMiesiacePrzeniesienia(const QDate& rozpoczecie, const QDate& wejscie)
{
    MiesiacePrzeniesienia m;
    if (!wejscie.isValid())
        return m;
    m.Rok = wejscie.year();
    m.Wejscie = wejscie.month() - 1;
    // Activity that began after the takeover leaves nothing to carry over.
    if (rozpoczecie.isValid() && rozpoczecie > wejscie)
        return m;
    m.Pierwszy = !rozpoczecie.isValid() || rozpoczecie.year() < m.Rok ? 0 : rozpoczecie.month() - 1;
    // Typed from the start of activity (or January) up to the month before
    // the program took the books over.
    for (int i = m.Pierwszy; i < m.Wejscie; ++i)
        m.Dostepny[size_t(i)] = true;
    m.Widoczna = rozpoczecie.isValid() && wejscie > rozpoczecie && m.Wejscie != m.Pierwszy;
    return m;
}

QString NaglowekPrzeniesienia(int rok, int rodzaj)
{
    if (rodzaj == -1)
        return QStringLiteral("Pola danych z przeniesienia będą dostępne po wyborze sposobu opodatkowania w roku ")
               + QString::number(rok) + QStringLiteral(" na zakładce  \"Rodzaj działalności\".");
    return QStringLiteral("Kwoty w poszczególnych miesiącach roku ") + QString::number(rok);
}

QList<QPair<QString, int>> NaglowkiKolumnPrzeniesienia(int rodzaj)
{
    switch (rodzaj) {
    case 1:
        return {{QStringLiteral("kol.7"), 26},   {QStringLiteral("kol.8"), 91},  {QStringLiteral("kol.9"), 158},
                {QStringLiteral("kol.10"), 251}, {QStringLiteral("kol.11"), 316}, {QStringLiteral("kol.12"), 381},
                {QStringLiteral("kol.13"), 444}, {QStringLiteral("kol.14"), 511}};
    case 2:
        return {{QStringLiteral("Przychód"), 26}, {QStringLiteral("Koszty"), 91}};
    case 3:
        return {{QStringLiteral("8.5%"), 26},   {QStringLiteral("5.5%"), 91},  {QStringLiteral("3.0%"), 158},
                {QStringLiteral("17.0%"), 224}, {QStringLiteral("20.0%"), 289}, {QStringLiteral("10.0%"), 354}};
    default:
        return {};
    }
}

QString MiesiacRzymski(int indeks)
{
    static const char* const rzymskie[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return indeks >= 0 && indeks < 12 ? QString::fromLatin1(rzymskie[indeks]) : QString();
}

QString EtykietaNumeruStartowego(int rodzaj)
{
    if (rodzaj == 2)
        return QStringLiteral("Numer startowy Ewidencji PiR");
    if (rodzaj == 3)
        return QStringLiteral("Numer startowy Ewidencji Przychodów");
    return QStringLiteral("Numer startowy KPiR");
}

std::optional<QString> OpisUzytkownika(qx::db::Connection& c, int idUzytkownika)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select NAZWISKO, IMIE, NAZWA from RV_UZYTKOWNIK where ID = ?"),
                        Params(QVariantList{idUzytkownika}));
        if (r.eof())
            return std::nullopt;
        return r.value(0).toString() + u' ' + r.value(1).toString() + QStringLiteral(" [") + r.value(2).toString()
               + u']';
    } catch (const qx::db::DbError&) {
        return std::nullopt;
    }
}

std::array<Odpowiedzialny, LiczbaZakresow> WczytajOdpowiedzialnych(qx::db::Connection& c, int idFirmy)
{
    std::array<Odpowiedzialny, LiczbaZakresow> osoby{};
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select o.ZAKRES, u.ID, u.NAZWISKO, u.IMIE, u.NAZWA from RV_ODPOWIEDZIALNOSC o "
                                       "join RV_UZYTKOWNIK u on u.ID = o.IDPRACOWNIKA where o.IDFIRMY = ? order by o.ZAKRES"),
                        Params(QVariantList{idFirmy}));
        for (; !r.eof(); r.next()) {
            const int zakres = r.value(0).toInt();
            if (zakres < 1 || zakres > LiczbaZakresow)
                continue;
            osoby[size_t(zakres - 1)] = {r.value(1).toInt(), r.value(2).toString() + u' ' + r.value(3).toString()
                                                                   + QStringLiteral(" [") + r.value(4).toString() + u']'};
        }
    } catch (const qx::db::DbError&) {
        // Nobody shown, as for a firm without rows.
    }
    return osoby;
}

void ZapiszOdpowiedzialnych(qx::db::Connection& c, int idFirmy, const std::array<int, LiczbaZakresow>& uzytkownicy)
{
    c.exec(QStringLiteral("delete from RV_ODPOWIEDZIALNOSC where IDFIRMY = ?"), Params(QVariantList{idFirmy}));
    for (int z = 0; z < LiczbaZakresow; ++z)
        if (uzytkownicy[size_t(z)] != 0)
            c.exec(QStringLiteral("insert into RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) values (?, ?, ?)"),
                   Params(QVariantList{idFirmy, uzytkownicy[size_t(z)], z + 1}));
}

QList<int> WlascicieleDoReprezentacji(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    QList<int> id;
    const QDate koniec(dzien.year(), dzien.month(), dzien.daysInMonth());
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select distinct ID_UDZIALOWCA from RV_UDZIALY where ID_REMANENTU = "
                                       "(select ID from RV_REMANENT where ID_FIRMY = ? and DATA <= ? "
                                       "order by DATA desc, ID desc limit 1) order by ID_UDZIALOWCA"),
                        Params(QVariantList{idFirmy, koniec}));
        for (; !r.eof(); r.next())
            id << r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        id.clear();
    }
    return id;
}

QString NazwaUdzialowca(qx::db::Connection& c, int idUdzialowca)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select NAZWISKO, IMIE_1 from RV_UDZIALOWIEC where ID = ?"),
                        Params(QVariantList{idUdzialowca}));
        return r.eof() ? QString() : r.value(0).toString() + u' ' + r.value(1).toString();
    } catch (const qx::db::DbError&) {
        return {};
    }
}

int BiezacyRemanent(qx::db::Connection& c, int idFirmy, const QDate& pierwszyDzien)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("select ID from RV_REMANENT where ID_FIRMY = ? and DATA <= ? "
                                       "order by DATA desc, ID desc limit 1"),
                        Params(QVariantList{idFirmy, pierwszyDzien}));
        return r.eof() ? 0 : r.value(0).toInt();
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

void KopiujAdresSiedzibyDoDokumentacji(qx::db::Connection& c, int idFirmy, int idSiedziby)
{
    static const char* const kolumny[] = {"SYM_KRAJU", "WOJEWODZTWO", "POWIAT",   "GMINA",    "MIEJSCOWOSC",
                                          "KOD_POCZTOWY", "POCZTA",   "ULICA",    "NR_DOMU",  "NR_LOKALU",
                                          "TELEFON",   "FAKS",        "E_MAIL"};
    QStringList przypisania;
    for (const char* k : kolumny)
        przypisania << QLatin1String(k) + QStringLiteral(" = (select s.") + QLatin1String(k)
                           + QStringLiteral(" from ADRESY_FIRMY s where s.ID_ADRESY_FIRMY = :siedziba)");
    c.exec(QStringLiteral("update ADRESY_FIRMY set ") + przypisania.join(QStringLiteral(", "))
               + QStringLiteral(" where TYP_ADRESU = 'R' and ID_URZEDU_SKARBOWEGO = :minus and ID_FIRMY = :firma"),
           Params(QVariantMap{{QStringLiteral("siedziba"), idSiedziby},
                              {QStringLiteral("minus"), -idSiedziby},
                              {QStringLiteral("firma"), idFirmy}}));
}

QStringList TypyAdresow(bool dzialalnosci, bool siedziby, bool korespondencji)
{
    // '0' keeps the list valid when every box is cleared; no row has it.
    QStringList t{QStringLiteral("0")};
    if (dzialalnosci)
        t << QStringLiteral("D");
    if (siedziby)
        t << QStringLiteral("S");
    if (korespondencji)
        t << QStringLiteral("K");
    return t;
}

void PoZapisieFirmy24d(qx::db::Connection& c, int idFirmy, bool miesiacZmieniony, bool wlaczonoNaBiezaco)
{
    if (miesiacZmieniony) {
        const QString procedura = ProceduraProgramu(QStringLiteral("RV_24D_PREPARE_ForFirma"));
        if (!procedura.isEmpty()) {
            try {
                const qx::db::StatementsMayFail mayFail;
                c.exec(QStringLiteral("exec ") + procedura + QStringLiteral(" :firma"),
                       Params(QVariantMap{{QStringLiteral("firma"), idFirmy}}));
            } catch (const std::exception&) {
                // The preparation's errors are ignored; the next save runs it again.
            }
        }
    }
    if (wlaczonoNaBiezaco && UslugiKartyFirmy.AktualizujOperacje24d)
        UslugiKartyFirmy.AktualizujOperacje24d(idFirmy);
}

QString TekstInformacjiDlaPoczatkujacych()
{
    return QStringLiteral(
        "Podczas zakładania firmy należy pamiętać o prawidłowym wypełnieniu następujących elementów:\n- Adresu firmy - "
        "adres powinien mieć prawidłowo wypełnioną datę (tzn. jeśli chcemy żeby pojawił się na deklaracjach za styczeń "
        "to musi mieć datę z 1 stycznia lub wcześniejszą)\n- Udziałów - udziały są powiązane ściśle z remanentami. "
        "Jeśli mamy jednego właściciela firmy i chcemy rozpocząć pracę w programie QX-PeLtO z dniem 01.01.2002, to "
        "należy dodać nowy Remanent (zakładka Remanenty) i do udziałów przypisać właściciela firmy z 100% "
        "udziałów.\n\nPrzy przechodzeniu na nowy rok wymagane jest zdefiniowanie remanentu początkowo/końcowego "
        "przypadającego na przełom lat z dniem 1 stycznia nowego roku.");
}

} // namespace qx::firms
