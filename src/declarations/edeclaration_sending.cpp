// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_sending.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/settings/program_options.h"
#include "core/settings/text_files.h"
#include "core/settings/user_files.h"
#include "declarations/edeclaration_reports.h"
#include "declarations/edeclaration_statuses.h"
#include "framework/dialogs/information.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/profile.h"
#include "platform/db/row_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace qx::declarations {

namespace {

using qx::db::Params;

const QString kSerwerTestowy = QStringLiteral("serwer testowy");
const QString kSerwerMF = QStringLiteral("serwer Ministerstwa Finansów (d. \"produkcyjny\")");

// Rows to be sent: 101, 903, a connection problem without a reference
// number, and a claim (904) without one that its session left behind.
const QString kDoWyslania = QStringLiteral(
    "(d.STATUS_KOD IN (101, 903) OR (d.STATUS_KOD IN (950, 951, 904) AND COALESCE(d.UID, '') = ''))");

constexpr int kBlokadaWysylania = 7153;

QString litera(Bramka b) { return b == Bramka::Testowa ? QStringLiteral("T") : QStringLiteral("P"); }

struct WierszDoWyslania {
    int id;
    int pracownik;
    int udzialowiecFirma;
    QString podatnik;
    QString wzorzec;
};

QList<WierszDoWyslania> wybierzDoWyslania(qx::db::Connection& c, Bramka b, const TZapytanieListy& lista)
{
    QVariantList v = lista.wartosci;
    v << 1 << litera(b);
    auto r = c.exec(QStringLiteral("SELECT d.ID, COALESCE(d.ID_PRACOWNIKA, 0), d.UDZIALOWIECFIRMA, d.PODATNIK, "
                                   "d.WZORZEC FROM (")
                        + lista.sql + QStringLiteral(") q JOIN RV_DEKLARACJA d ON d.ID = q.ID WHERE ") + kDoWyslania
                        + QStringLiteral(" AND d.WLASCIWA = ? AND d.SERWER_ED = ? ORDER BY d.ID"),
                    Params(v));
    QList<WierszDoWyslania> w;
    for (; !r.eof(); r.next())
        w.append({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toString(),
                  r.value(4).toString()});
    return w;
}

// One filing per declaration: on PostgreSQL the declaration is held for
// the session and marked 904 first; one held elsewhere is skipped. The code
// it had, or nullopt when it is not ours to send.
std::optional<int> zajmij(qx::db::Connection& c, int id)
{
    const bool pg = c.engine() == qx::db::Engine::PostgreSQL;
    if (pg && !c.exec(QStringLiteral("SELECT pg_try_advisory_lock(?, ?)"), Params(QVariantList{kBlokadaWysylania, id}))
                   .value(0)
                   .toBool())
        return std::nullopt;
    std::optional<int> kod;
    {
        qx::db::Transaction t(c);
        // One open in another user's form is skipped, not waited for.
        bool wolna = true;
        try {
            c.lockRow(QStringLiteral("RV_DEKLARACJA"), QStringLiteral("ID"), id, qx::db::RowLockWaitSeconds);
        } catch (const qx::db::DbError& e) {
            if (e.kind() != qx::db::ErrorKind::LockTimeout)
                throw;
            wolna = false;
        }
        if (wolna) {
            const QString warunek = QString(kDoWyslania).replace(QStringLiteral("d."), QString());
            auto r = c.exec(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = ? AND ") + warunek,
                            Params(QVariantList{id}));
            if (!r.eof()) {
                kod = r.value(0).toInt();
                c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = 904 WHERE ID = ?"),
                       Params(QVariantList{id}));
            }
        }
    }
    if (!kod && pg)
        c.exec(QStringLiteral("SELECT pg_advisory_unlock(?, ?)"), Params(QVariantList{kBlokadaWysylania, id}));
    return kod;
}

// An answer without a status leaves the declaration as it was before the
// claim.
void zwolnij(qx::db::Connection& c, int id, int kod)
{
    {
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = ? WHERE ID = ? AND STATUS_KOD = 904"),
               Params(QVariantList{kod, id}));
    }
    if (c.engine() == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("SELECT pg_advisory_unlock(?, ?)"), Params(QVariantList{kBlokadaWysylania, id}));
}

QString opisWiersza(int nr, int z, const WierszDoWyslania& w)
{
    return OpisWierszaEDeklaracji(nr, z, w.pracownik, w.udzialowiecFirma, w.podatnik, w.wzorzec);
}

} // namespace

QString OpisWierszaEDeklaracji(int nr, int z, int pracownik, int udzialowiecFirma, const QString& podatnik,
                               const QString& wzorzec)
{
    const QString kto = pracownik != 0          ? QStringLiteral(". Pracownik: ")
                        : udzialowiecFirma == 1 ? QStringLiteral(". Firma: ")
                                                : QStringLiteral(". Udziałowiec: ");
    return QString::number(nr) + QStringLiteral(" z ") + QString::number(z) + kto + podatnik
           + QStringLiteral(", deklaracja ") + wzorzec;
}

qx::edeklaracje::UstawieniaBramek UstawieniaBramekUzytkownika()
{
    qx::edeklaracje::UstawieniaBramek u;
    const QString sekcja = QStringLiteral("EDeklaracje");
    u.adresTestowy = UserIni.ReadString(sekcja, QStringLiteral("AdresTestowy"), u.adresTestowy);
    u.adresProdukcyjny = UserIni.ReadString(sekcja, QStringLiteral("AdresProdukcyjny"), u.adresProdukcyjny);
    u.plikCA = UserIni.ReadString(sekcja, QStringLiteral("PlikCA"), QString());
    return u;
}

TBramkaEDeklaracji& BramkaEDeklaracji()
{
    static TBramkaEDeklaracji b{
        [](const QString& plik, Bramka bramka, int ms) {
            return qx::edeklaracje::WyslijPlik(plik, bramka, ms, UstawieniaBramekUzytkownika());
        },
        [](const QString& refId, Bramka bramka, int ms) {
            return qx::edeklaracje::OdbierzUPO(refId, bramka, ms, UstawieniaBramekUzytkownika());
        },
        [] { return qx::edeklaracje::JestPolaczenieZInternetem(); }};
    return b;
}

void WyslijPlikEDeklaracji(qx::db::Connection& c, int id, Bramka bramka, int ms, const QString& folder)
{
    const QByteArray podpisany =
        c.exec(QStringLiteral("SELECT E_DEKLARACJA_SGN FROM RV_DEKLARACJA WHERE ID = ?"), Params(QVariantList{id}))
            .value(0)
            .toString()
            .toUtf8();
    const QString plik = QDir(folder).filePath(NazwaPlikuDeklaracji(id) + QStringLiteral(".signed"));
    ZapiszTekstDoPliku(plik, podpisany);
    if (!QFile::exists(plik)) {
        OdpowiedzBramki o;
        o.status = QStringLiteral("902");
        o.statusOpis = QStringLiteral("Brak deklaracji, utwórz raz jeszcze");
        ZapiszOdpowiedzSerwera(c, id, o, 1);
        return;
    }
    if (ZapiszOdpowiedzSerwera(c, id, BramkaEDeklaracji().WyslijPlik(plik, bramka, ms), 1))
        QFile::remove(plik);
}

QList<int> WyslijEDeklaracjeNaSerwer(qx::db::Connection& c, Bramka bramka, int ms, int proby,
                                     const TZapytanieListy& lista)
{
    QList<int> przetworzone;
    QTemporaryDir folder;
    const TKoniecPostepu koniec;
    PokazPostepEDeklaracji(TKrokPostepu::Pasek(QStringLiteral("Wysyłanie deklaracji....")));
    for (int k = 1; k <= proby; ++k) {
        const QList<WierszDoWyslania> wiersze = wybierzDoWyslania(c, bramka, lista);
        if (wiersze.isEmpty())
            break;
        PokazPostepEDeklaracji(TKrokPostepu::Pokaz(
            QStringLiteral("Wysyłanie deklaracji"),
            QStringLiteral("Trwa wysyłanie deklaracji na ") + (bramka == Bramka::Testowa ? kSerwerTestowy : kSerwerMF)
                + QStringLiteral(". Próba ") + QString::number(k) + QStringLiteral(" z ") + QString::number(proby),
            int(wiersze.size())));
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const WierszDoWyslania& w = wiersze[i];
            PokazPostepEDeklaracji(TKrokPostepu::Wiersz(opisWiersza(int(i + 1), int(wiersze.size()), w)));
            const std::optional<int> kod = zajmij(c, w.id);
            if (!kod)
                continue;
            try {
                WyslijPlikEDeklaracji(c, w.id, bramka, ms, folder.path());
            } catch (...) {
                zwolnij(c, w.id, *kod);
                throw;
            }
            zwolnij(c, w.id, *kod);
            przetworzone.append(w.id);
        }
        PokazPostepEDeklaracji(TKrokPostepu::Ukryj());
        UslugiStatusowDeklaracji.OdswiezListyDeklaracji.wywolajLubPomin();
    }
    PokazPostepEDeklaracji(TKrokPostepu::Ukryj());
    if (OpcjeProgramu.RaportEDeklaracji != 0)
        PokazRaportEDeklaracji(c, RodzajRaportu::Wysylanie, przetworzone, bramka == Bramka::Testowa);
    PokazKomunikat(QStringLiteral(" Wysyłanie deklaracji na ") + (bramka == Bramka::Testowa ? kSerwerTestowy : kSerwerMF)
                       + QStringLiteral(" zakończone"),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    return przetworzone;
}

TWybraneBramki WybierzBramki(const QString& tekst, const QString& tekst2, const QStringList& przyciski,
                             const QString& prawo, const QString& przyrostekProd, const QString& przyrostekTest)
{
    const int odp = PokazInformacje(QStringLiteral("Decyzja"), QString(), tekst, tekst2, QStringLiteral("&Anuluj"),
                                    przyciski.value(0), przyciski.value(1), przyciski.value(2), 1);
    TWybraneBramki b{odp == IDOK || odp == IDNO, odp == IDOK || odp == IDYES};
    // A refusal (its message thrown) ends the operation before anything is done.
    if ((b.produkcyjna && !SprawdzUprawnienie(prawo + przyrostekProd))
        || (b.testowa && !SprawdzUprawnienie(prawo + przyrostekTest)))
        return {};
    return b;
}

void WyslijEDeklaracje(qx::db::Connection& c, const TZapytanieListy& lista, bool zListyEDeklaracji)
{
    const TWybraneBramki b = WybierzBramki(
        QStringLiteral("Wyślij te z widocznych w filtrze deklaracji, które przeznaczone są na wskazany w kolumnie "
                       "\"S\" przeglądarki serwer : "),
        QString(),
        {QStringLiteral("&Oba (T i P)"), QStringLiteral("&Testowy (T)"),
         QStringLiteral("&Ministerstwa Finansów (d. \"produkcyjny\") (P)")},
        zListyEDeklaracji           ? QStringLiteral("RV.Admin.Edekl.WyslijDeklaracje.NaSerw")
        : KontekstJestUdzialowiec() ? QStringLiteral("RV.Ud.Op.PrzeglDekl.Edekl.WyslijDekl.NaSerw")
                                    : QStringLiteral("RV.Fm.Op.PrzeglDekl.Edekl.WyslijDekl.NaSerw"),
        QStringLiteral("Prod"), QStringLiteral("Test"));
    const int ms = OpcjeProgramu.TimeOutEDeklaracji * 1000;
    if (b.produkcyjna)
        WyslijEDeklaracjeNaSerwer(c, Bramka::Produkcyjna, ms, OpcjeProgramu.IleProb, lista);
    if (b.testowa)
        WyslijEDeklaracjeNaSerwer(c, Bramka::Testowa, ms, OpcjeProgramu.IleProb, lista);
}

} // namespace qx::declarations
