// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/closing/closing.h"

#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "framework/dialogs/information.h"

#include <exception>

namespace qx {

TUslugiArchiwizacji UslugiArchiwizacji;

void TUzyciaUprawnien::Zlicz(const QString& kod)
{
    for (auto& w : wpisy_) {
        if (w.first == kod) {
            ++w.second;
            return;
        }
    }
    wpisy_.append({kod, 1});
}

void TUzyciaUprawnien::Zapisz(TDataM& dm) const
{
    if (!dm.EditConnection.Connected())
        return;
    for (const auto& w : wpisy_)
        dm.EditConnection.Execute(
            QStringLiteral("UPDATE RV_UPRAWNIENIE SET LICZNIK = COALESCE(LICZNIK, 0) + ? WHERE KOD = ?"),
            qx::db::Params(QVariantList{w.second, w.first}));
}

TUzyciaUprawnien& UzyciaUprawnien()
{
    static TUzyciaUprawnien u;
    return u;
}

void ZainstalujLicznikUprawnien()
{
    UslugiOknaGlownego.ZliczUzycieUprawnienia.wypelnij(QStringLiteral("shell_closing"),
                                                       [](const QString& kod) { UzyciaUprawnien().Zlicz(kod); });
}

QString TekstPrzypomnieniaArchiwizacji()
{
    return QStringLiteral(" Zgodnie z ustawieniami tworzenia kopii zapasowych bazy należy uruchomić archiwizację.\r\n"
                          "Czy sporządzić archiwum teraz? Możesz wyłączyć to przypominanie w konfiguracji "
                          "programu. ");
}

bool CzyArchiwizowac()
{
    // Without the archiving subsystem nothing is configured to be due.
    if (OpcjeProgramu.UruchomArchiwizator == 0 || !UslugiArchiwizacji.ObliczPozostaloDoArchiwizacji.dostepny())
        return false;
    int dni = 0;
    int operacje = 0;
    UslugiArchiwizacji.ObliczPozostaloDoArchiwizacji.wywolaj(dni, operacje);
    if (dni > 0 && operacje > 0)
        return false;
    if (OpcjeProgramu.AutoArchiwum != 0)
        return true;
    const int odp = PokazInformacje(QStringLiteral("Decyzja"), QString(), TekstPrzypomnieniaArchiwizacji(),
                                    QString(), QStringLiteral("Pokaż listę archiwizacji"), QStringLiteral("Tak"),
                                    QStringLiteral("Nie"), QString(), 2);
    if (odp == IDOK)
        return true;
    if (odp == IDCANCEL)
        return UslugiArchiwizacji.PokazDatyArchiwizacji.wywolajLubPomin();
    return false;
}

void UruchomArchiwizacje()
{
    UslugiArchiwizacji.UtworzArchiwumBazy.wywolajLubPomin(OpcjeProgramu.AutoArchiwum == 0);
}

bool TZamykanie::FormCloseQuery()
{
    // Closing only once this query says so: a "no" answer after a close
    // that went ahead earlier in the process must not report one.
    Zamykanie = false;
    // Broken archive settings refuse the close, but only after the rest of
    // this step (the deletion proposal, the counters) has run.
    bool odmowa = false;
    if (Polaczono) {
        if (SprawdzUprawnienie(QStringLiteral("RV.Narz.Archiw"), false, 0)) {
            if (CzyArchiwizowac()) {
                const QStringList bledy = UslugiArchiwizacji.SprawdzParametryArchiwizacji.wywolajLubPomin();
                if (!bledy.isEmpty()) {
                    const QString tekst =
                        QStringLiteral("Nie można uruchomić archiwizacji, gdyż w konfiguracji archiwizacji "
                                       "wykryto błędy:\r\n")
                        + bledy.join(QStringLiteral("\r\n"))
                        + QStringLiteral("\r\nUstaw odpowiednie parametry w konfiguracji interfejsu na zakładce "
                                         "\"Archiwizacja\" i spróbuj ponownie");
                    if (Kroki.PokazBlad.dostepny())
                        Kroki.PokazBlad.wywolaj(tekst, QStringLiteral("Błąd"));
                    else
                        PokazKomunikat(tekst, QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
                    odmowa = true;
                } else {
                    UruchomArchiwizacje();
                }
            }
            if (OpcjeProgramu.UsuwajArchiwa != 0)
                UslugiArchiwizacji.ZaproponujUsuniecieArchiwow.wywolajLubPomin(OpcjeProgramu.AutoUsuwaj == 0);
        }
        // Usage statistics never keep the user from closing.
        try {
            if (DataM)
                UzyciaUprawnien().Zapisz(*DataM);
        } catch (const std::exception&) {
        }
        UzyciaUprawnien().Wyczysc();
    }
    if (odmowa)
        return false;
    const bool dalej = WymuszoneZamkniecie || Kroki.PytanieZamkniecia.wywolajLub(true);
    if (!dalej)
        return false;
    try {
        Zamykanie = true;
        Kroki.ZwolnijSilnikFormularzy.wywolajLubPomin();
        UzyciaUprawnien().Wyczysc();
        Kroki.ZamknijOknaPotomne.wywolajLubPomin();
    } catch (const std::exception& e) {
        Zamykanie = false;
        throw std::runtime_error(e.what());
    }
    return true;
}

void TZamykanie::FormClose()
{
    Kroki.ZamknijPlanZadan.wywolajLubPomin();
}

TZamykanie& Zamykanie()
{
    static TZamykanie z;
    return z;
}

void ZapiszOstatniKontekstUzytkownika(TDataM& dm)
{
    if (AktualnyUzytkownik.Id == 0 || !dm.EditConnection.Connected())
        return;
    dm.EditConnection.Execute(
        QStringLiteral("UPDATE RV_UZYTKOWNIK SET ID_FIRMY = ?, ID_UDZIALOWCA = ?, HOSTPROCESS = '', "
                       "ADRES_IP = '' WHERE ID = ?"),
        qx::db::Params(QVariantList{AktualnaFirma.Id, AktualnyUdzialowiec.Id, AktualnyUzytkownik.Id}));
}

void ZapiszAutostop(bool zatrzymaj)
{
    UserIni.WriteBool(QStringLiteral("DATABASE"), QStringLiteral("Autostop"), zatrzymaj);
}

void ZapiszWysokoscListyOkien(int wysokosc)
{
    UserIni.WriteString(QStringLiteral("Inne"), QStringLiteral("ListaOkienSzerokosc"), QString::number(wysokosc));
}

void PonowneWejscie(TDataM& dm, const TKrokiPonownegoWejscia& kroki)
{
    auto krok = [](const auto& f) {
        try {
            f();
        } catch (...) {
        }
    };
    krok([&] { ZapiszOstatniKontekstUzytkownika(dm); });
    krok([&] {
        if (kroki.ZmienKontekst)
            kroki.ZmienKontekst(KontekstProgramu, -1, true);
    });
    krok([&] { ZapiszPlikiIniUzytkownika(dm); });
    krok([&] { dm.DisconnectAll(); });
    krok([&] {
        if (kroki.UsunWstazke)
            kroki.UsunWstazke();
    });
    krok([&] {
        if (kroki.StartSesji)
            kroki.StartSesji();
    });
}

} // namespace qx
