// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/checks.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "vat/entries/corrections.h"
#include "vat/entries/model.h"

namespace qx::vat {

namespace {

using qx::db::Params;

const QString KontrolkaStawki = QStringLiteral("CStawkaVAT");

Params krotkie(const QVariantList& v)
{
    Params p(v);
    p.bounded = true;
    return p;
}

Currency doGrosza(Currency c)
{
    return Zaokraglij(c, Currency::fromGrosze(1));
}

QDate koniecMiesiaca(const QDate& d)
{
    return QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1);
}

bool innyMiesiac(const QDate& a, const QDate& b)
{
    return a.year() != b.year() || a.month() != b.month();
}

StatusMP statusNaDzien(const FormularzZapisuRejestru& f, const QDate& d)
{
    return f.StatusNaDzien ? f.StatusNaDzien(d) : StatusMP{};
}

// Check 6 asks when the main line's net moved and the document belongs to
// a fixed-asset operation or expense.
bool zmianaSrodka(const FormularzZapisuRejestru& f)
{
    return f.Glowna.Netto() != f.NettoGlowneWczytane && f.RodzajOperacjiSTPowiazanego != 0
           && f.IDOperacjiSTPowiazanego != 0;
}

// The dates of check 2, each with the date stored when the entry was
// loaded: the tax point of a sale, the receipt of a purchase without
// "Faktura MP", the deduction month of a purchase of a firm that is not a
// small taxpayer.
QList<QDate> datyBlokady(const FormularzZapisuRejestru& f, const DaneSprawdzenRejestru& d)
{
    QList<QDate> daty;
    if (f.Kierunek == 1) {
        // An undetermined tax point is no date.
        if (f.NaliczenieOkreslone)
            daty << f.DataNaliczenia;
        daty << f.StanPierwotny.DataNaliczenia;
        return daty;
    }
    if (!f.FakturaMP)
        daty << f.DataOtrzymania << f.StanPierwotny.DataOtrzymania;
    if (!f.MalyPodatnik) {
        if (d.MiesiacOdliczeniaOkreslony)
            daty << d.MiesiacOdliczenia;
        daty << f.StanPierwotny.MiesiacOdliczenia;
    }
    return daty;
}

// Check 15's booking date: the shown booking date, else the shown receipt
// date, else the tax point when its box is checked.
QDate dataKsiegowania(const FormularzZapisuRejestru& f)
{
    if (f.DataZapisuWidoczna)
        return f.DataZapisu;
    if (f.PolaDat.DataOtrzymaniaWidoczna)
        return f.DataOtrzymania;
    if (f.NaliczenieOkreslone)
        return f.DataNaliczenia;
    return {};
}

} // namespace

bool SprawdzDublNumeruRejestru(qx::db::Connection& c, int idZapisu, int idFirmy, int kierunek,
                               const QString& nrDowodu, int idKontrahenta, const QDate& dataWystawienia)
{
    if (!dataWystawienia.isValid())
        return false;
    // The year as a date range, so the firm's date index serves.
    const QDate od(dataWystawienia.year(), 1, 1);
    const QDate doDaty = od.addYears(1);
    const QString wspolne = QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID_FIRMY = ? AND NR_DOKUMENTU = ? AND ID <> ?"
                                           " AND COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0");
    if (kierunek == 2)
        return !c.exec(wspolne
                           + QStringLiteral(" AND ID_KONTRAHENTA = ? AND DATA_WYSTAWIENIA_FAKTURY >= ?"
                                            " AND DATA_WYSTAWIENIA_FAKTURY < ? LIMIT 1"),
                       krotkie({idFirmy, nrDowodu, idZapisu, idKontrahenta, od, doDaty}))
                    .eof();
    return !c.exec(wspolne
                       + QStringLiteral(" AND KIERUNEK = 1 AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ?"
                                        " AND COALESCE(ID_REJESTRU_VAT, 0) <> 0 LIMIT 1"),
                   krotkie({idFirmy, nrDowodu, idZapisu, od, doDaty}))
                .eof();
}

void WczytajDaneSprawdzenRejestru(qx::db::Connection& c, const FormularzZapisuRejestru& f, DaneSprawdzenRejestru& d)
{
    // 2: a user who may change locked months is not asked about them; a
    // failed read of the months fails the checks, it never passes them.
    d.ZablokowaneMiesiace.reset();
    if (!SprawdzUprawnienie(PrawoEdycjiOkresowZablokowanych, false, 0)) {
        QList<qint64> miesiace;
        PobierzZablokowaneMiesiace(d.IdFirmy, miesiace);
        d.ZablokowaneMiesiace = miesiace;
    }
    // 6
    d.NazwaSrodkaTrwalego.clear();
    if (zmianaSrodka(f)) {
        try {
            const qx::db::StatementsMayFail mayFail;
            auto r = c.exec(QStringLiteral("SELECT NAZWA FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                            krotkie({f.IDSTPowiazanego}));
            if (!r.eof())
                d.NazwaSrodkaTrwalego = r.value(0).toString();
        } catch (const qx::db::DbError&) {
        }
    }
    // 9: the number as typed.
    d.DubelNumeru = false;
    if (!f.PozycjaVAT() && !f.NieSprawdzajDubli) {
        try {
            const qx::db::StatementsMayFail mayFail;
            d.DubelNumeru = SprawdzDublNumeruRejestru(c, d.IdZapisu, d.IdFirmy, f.Kierunek, d.NrDowodu,
                                                      f.IdKontrahenta, f.DataWystawienia);
        } catch (const qx::db::DbError&) {
            d.DubelNumeru = false;
        }
    }
    // 16: a failed read is a number that found nothing, so the user is asked.
    try {
        const qx::db::StatementsMayFail mayFail;
        d.IdPierwotnego = ZnajdzDokumentPierwotny(c, KryteriaPierwotnegoRejestru(f, d.IdZapisu, d.IdFirmy));
        // Several documents carry the number: the one the user picked, when
        // it still carries it, stays rather than giving way to -2.
        if (d.IdPierwotnego == PierwotnyNiejednoznaczny && f.IdPierwotnego > 0
            && !c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID = ? AND NR_DOKUMENTU = ?"),
                       krotkie({f.IdPierwotnego, f.NumerPierwotnego.trimmed()}))
                    .eof())
            d.IdPierwotnego = f.IdPierwotnego;
    } catch (const qx::db::DbError&) {
        d.IdPierwotnego = f.Korekta && !f.NumerPierwotnego.trimmed().isEmpty() ? PierwotnyNieZnaleziony
                                                                                : PierwotnyBrak;
    }
}

QString InstrukcjaZmianySrodkaTrwalego()
{
    return QStringLiteral("Nastąpiła zmiana wartości dokumentu powiązanego ze środkiem trwałym");
}

QString TrescZmianySrodkaTrwalego(const QString& nazwaSrodka)
{
    return QStringLiteral("Zapisywany dokument powiązany jest ze środkiem trwałym ") + u'"' + nazwaSrodka + u'"'
           + QStringLiteral(". Zmiana kwoty tego dokumentu powinna zostać uwzględniona w operacjach związanych ze "
                            "środkiem trwałym. \r\n\r\nCzy chcesz tę kwotę zmienić również w operacjach środka "
                            "trwałego ?\r\n\r\nJeśli wybierzesz ")
           + QStringLiteral("\"TAK\"")
           + QStringLiteral(" - zmieniona wartość zostanie przeniesiona do operacji środka trwałego i konieczna "
                            "będzie jego edycja oraz sprawdzenie, czy nie ma potrzeby utworzenia nowego planu "
                            "amortyzacji.\r\n\r\nJeśli wybierzesz ")
           + QStringLiteral("\"NIE\"")
           + QStringLiteral(" - dokument zostanie zapisany, ale jego zmieniona wartość nie zostanie przeniesiona do "
                            "operacji środka trwałego");
}

WynikSprawdzenRejestru SprawdzZapisRejestru(FormularzZapisuRejestru& f, const DaneSprawdzenRejestru& d,
                                            const PytaniaSprawdzenRejestru& p)
{
    WynikSprawdzenRejestru w;
    const auto pytaj = [&p](const QString& t) { return p.Pytaj && p.Pytaj(t); };
    const auto odmow = [&w](const QString& tekst, const QString& zakladka = {}, const QString& kontrolka = {}) {
        w.Odmowa = OdmowaZapisuRejestru{tekst, zakladka, kontrolka};
        return w;
    };
    const QString& podstawowe = ZakladkaPodstawoweRejestru;

    // 1
    const StatusMP status = statusNaDzien(f, f.DataWystawienia);
    f.MalyPodatnik = status.MalyPodatnik;
    f.VatKwartalny = status.KwartalnyVAT;
    f.ZapisDoBufora = d.DoBufora;
    // 2
    if (d.ZablokowaneMiesiace) {
        for (const QDate& data : datyBlokady(f, d)) {
            if (!data.isValid())
                continue;
            try {
                SprawdzMiesiaceNaLiscie(*d.ZablokowaneMiesiace, data, data);
            } catch (const EMessOut& e) {
                return odmow(e.message());
            }
        }
    }
    const int kod = f.KodTypuVAT();
    // 3
    if (f.StawkaWidoczna && f.GrupaStawkiWidoczna && f.IndeksStawki < 0 && kod != 2 && kod != 3 && kod != 8)
        return odmow(QStringLiteral("Musisz wybrać stawkę VAT !"), podstawowe, KontrolkaStawki);
    // 4
    if (f.Kierunek == 2 && d.MiesiacOdliczeniaOkreslony && d.MiesiacOdliczenia.isValid() && f.DataOtrzymania.isValid()
        && koniecMiesiaca(d.MiesiacOdliczenia) < koniecMiesiaca(f.DataOtrzymania))
        return odmow(QStringLiteral("Data odliczenia nie może być wcześniejsza niż data otrzymania dokumentu"),
                     podstawowe, QStringLiteral("cbMiesiace"));
    // 5
    if (f.IndeksTypu < 0 || f.TypyVAT.value(f.IndeksTypu).isEmpty())
        return odmow(QStringLiteral("Nie wybrano typu VAT"), podstawowe, QStringLiteral("CTypVAT"));
    // 6: only asked here; the save changes the asset in its transaction.
    if (zmianaSrodka(f) && p.PytajZadanie
        && p.PytajZadanie(InstrukcjaZmianySrodkaTrwalego(), TrescZmianySrodkaTrwalego(d.NazwaSrodkaTrwalego)))
        w.Srodek = ZmianaSrodkaTrwalego{f.RodzajOperacjiSTPowiazanego, f.IDOperacjiSTPowiazanego, f.IDSTPowiazanego,
                                        f.Glowna.Netto()};
    // 7
    if (f.WartoscDokumentu() == Currency()
        && !pytaj(QStringLiteral("Wartość dokumentu zerowa - nie będzie on rozliczany\nCzy na pewno chcesz zapisać ?"))) {
        f.KliknijNieRozliczaj(true);
        return odmow({}, podstawowe, f.PanelEksportuWidoczny ? QStringLiteral("EValue0E") : KontrolkaStawki);
    }
    // 8
    f.DecyzjaRozliczenia = 0;
    if (f.Tryb == 2) {
        const auto decyzja = [&p](const QString& tytul, const QString& tekst, bool aktualizuj) {
            return p.Decyzja ? p.Decyzja(tytul, tekst, aktualizuj) : 2;
        };
        if (d.Rozrachunkow > 0 && f.NieRozliczaj) {
            f.DecyzjaRozliczenia = decyzja(QStringLiteral("Użycie opcji 'Nie podlega rozliczaniu'"),
                                           QStringLiteral("Ten dokument został rozliczony. Użycie opcji 'Nie "
                                                          "podlega rozliczaniu' spowoduje usunięcie rozrachunków."),
                                           false);
            if (f.DecyzjaRozliczenia == 2)
                return odmow({});
        }
        if (!f.NieRozliczaj || d.DokumentRozliczajacy) {
            const FormularzZapisuRejestru::Stan& s = f.StanPierwotny;
            const bool innaKwota = doGrosza(s.WartoscDokumentu) != doGrosza(f.WartoscDokumentu());
            const bool innyKierunek = s.Kierunek != f.Kierunek;
            const bool innyKontrahent = s.TypKontrahenta != f.TypKontrahenta || s.IdKontrahenta != f.IdKontrahenta;
            if (s.Termin == 0 && d.Rozrachunkow == 1
                && (f.Termin > s.Termin || innyKierunek || innaKwota || innyKontrahent
                    || s.DataPlatnosci != f.DataPlatnosci)) {
                f.DecyzjaRozliczenia = decyzja(
                    QStringLiteral("Aktualizacja rozliczenia"),
                    QStringLiteral("Dokonano zmiany parametrów mających wpływ na rozliczenie dokumentu. \r\n Można "
                                   "zaktualizować lub usunąć rozliczenie lub anulować zatwierdzenie tego dokumentu."),
                    true);
                if (f.DecyzjaRozliczenia == 2)
                    return odmow({});
            } else if ((d.Rozrachunkow > 0 && s.Termin != 0) || d.DokumentRozliczajacy) {
                const QString rozliczony = QStringLiteral("Ten dokument został rozliczony i nie można ");
                if (f.Termin == 0 && !d.DokumentRozliczajacy)
                    return odmow(rozliczony + QStringLiteral("ustawić terminu płatności na 0 dni"));
                if (innyKierunek)
                    return odmow(rozliczony + QStringLiteral("zmienić jego charakteru"));
                if (innaKwota)
                    return odmow(rozliczony + QStringLiteral("zmienić jego wartości"));
                if (innyKontrahent)
                    return odmow(rozliczony + QStringLiteral("zmienić kontrahenta"));
            }
        }
    }
    // 9
    if (!f.PozycjaVAT() && d.DubelNumeru && !d.PozycjeZapisane
        && !pytaj(QStringLiteral("Dokument o takim numerze już istnieje w systemie !\nCzy na pewno chcesz zapisać ?")))
        return odmow({}, podstawowe, QStringLiteral("ENumerDowodu"));
    // 10 - 12
    if (f.MalyPodatnik && f.NieRozliczaj && !f.OperacjaZPoziomuKsiegi)
        return odmow(QStringLiteral("Firma jest małym podatnikiem i dokumenty VAT muszą być rozliczane"));
    if (f.MalyPodatnik && f.Kierunek == 1 && !f.FakturaMP)
        return odmow(QStringLiteral("Firma jest małym podatnikiem i dokument musi być fakturą MP"));
    if (!f.MalyPodatnik && f.Kierunek == 1 && f.FakturaMP)
        return odmow(QStringLiteral("Firma nie jest małym podatnikiem i dokument nie może być fakturą MP"));
    // 13
    if (f.UslugiWidoczne && f.Uslugi && d.OpisUslugi.isEmpty()
        && !pytaj(QStringLiteral("Brak nazwy usługi świadczonej poza terytorium kraju.\nCzy na pewno chcesz zapisać?"))) {
        w.PokazOpisUslugi = true;
        return odmow({}, podstawowe, QStringLiteral("EOpisUslugi"));
    }
    // 14
    if ((kod == 2 || kod == 5) && !d.KontrahentUE)
        return odmow(QStringLiteral("Kontrahent musi być kontrahentem UE, żeby dokonać transakcji wewnątrzunijnej !"),
                     podstawowe, QStringLiteral("FrKontrahent"));
    // 15
    const QDate ksiegowania = dataKsiegowania(f);
    if (ksiegowania.isValid() && innyMiesiac(ksiegowania, d.MiesiacRoboczy)
        && !pytaj(QStringLiteral("Dokument ma datę księgowania spoza aktualnego miesiąca!\nCzy na pewno chcesz zapisać ?")))
        return odmow({}, podstawowe);
    // 16
    f.IdPierwotnego = d.IdPierwotnego;
    if (f.IdPierwotnego == PierwotnyNieZnaleziony && !pytaj(TekstBrakPierwotnegoZapisz()))
        return odmow({}, podstawowe);
    // 17
    if (f.PozycjaVAT() && f.OperacjaZPoziomuKsiegi) {
        f.IdRejestruPozycji = p.WybierzRejestrPozycji ? p.WybierzRejestrPozycji() : 0;
        if (f.IdRejestruPozycji == 0)
            return odmow({});
    }
    return w;
}

} // namespace qx::vat
