// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_signing.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/text_files.h"
#include "declarations/edeclaration_statuses.h"
#include "platform/db/connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace qx::declarations {

TUslugiPodpisu UslugiPodpisu;

namespace {

using qx::db::Params;

void ustawStatus(qx::db::Connection& c, int id, int kod, const QString& tekst, const QVariant& podpisany)
{
    {
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS = ?, STATUS_KOD = ?, E_DEKLARACJA_SGN = "
                              "COALESCE(?, E_DEKLARACJA_SGN), ID_WYSYLAJACEGO = ? WHERE ID = ?"),
               Params(QVariantList{tekst, kod, podpisany, AktualnyUzytkownik.Id, id}));
    }
    UslugiStatusowDeklaracji.DodajHistorieDeklaracji.wywolajLubPomin(id);
}

} // namespace

QList<DoPodpisu> WybierzDoPodpisu(qx::db::Connection& c, const TZapytanieListy& lista)
{
    QVariantList v = lista.wartosci;
    v << 901 << 1 << AktualnyUzytkownik.Id;
    auto r = c.exec(QStringLiteral("SELECT d.ID, d.E_DEKLARACJA, d.WZORZEC FROM (") + lista.sql
                        + QStringLiteral(") q JOIN RV_DEKLARACJA d ON d.ID = q.ID WHERE d.STATUS_KOD = ? AND "
                                         "d.WLASCIWA = ? AND COALESCE(d.ID_PODPISUJACEGO, 0) = ?"),
                    Params(v));
    QList<DoPodpisu> wiersze;
    for (; !r.eof(); r.next())
        wiersze.append({r.value(0).toInt(), r.value(1).toString().toUtf8(), r.value(2).toString()});
    return wiersze;
}

QString NazwaPlikuDeklaracji(int id)
{
    return QStringLiteral("%1.xml").arg(id, 8, 10, QLatin1Char('0'));
}

void PodpiszEDeklaracje(qx::db::Connection& c, const TZapytanieListy& lista)
{
    const QList<DoPodpisu> wiersze = WybierzDoPodpisu(c, lista);
    if (wiersze.isEmpty()) {
        PokazKomunikat(QString::fromUtf8(TekstNicDoPodpisania), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    // A private folder: another user can neither read nor swap the files.
    QTemporaryDir folder;
    try {
        const TKoniecPostepu koniec;
        PokazPostepEDeklaracji(TKrokPostepu::Pasek(QStringLiteral("Podpisywanie deklaracji....")));
        PokazPostepEDeklaracji(TKrokPostepu::Pokaz(QStringLiteral("Podpisywanie deklaracji"),
                                                   QStringLiteral("Trwa dodawanie deklaracji do kolejki podpisów..."),
                                                   int(wiersze.size())));
        QStringList kolejka;
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const DoPodpisu& w = wiersze[i];
            PokazPostepEDeklaracji(TKrokPostepu::Wiersz(QString::number(i + 1) + QStringLiteral(" z ")
                                                        + QString::number(wiersze.size())
                                                        + QStringLiteral(", deklaracja ") + w.wzorzec));
            if (w.xml.isEmpty()) {
                ustawStatus(c, w.id, 902, QStringLiteral("Nie utworzono e-deklaracji"), QVariant());
                continue;
            }
            const QString nazwa = NazwaPlikuDeklaracji(w.id);
            ZapiszTekstDoPliku(QDir(folder.path()).filePath(nazwa), w.xml);
            kolejka.append(nazwa);
            PokazPostepEDeklaracji(TKrokPostepu::Pasek(QStringLiteral("Dodawanie do kolejki pliku : ") + nazwa));
        }
        // The certificate and its password are asked with the window gone.
        PokazPostepEDeklaracji(TKrokPostepu::Ukryj());
        if (!kolejka.isEmpty()) {
            const QString plik = UslugiPodpisu.PlikCertyfikatu.wywolaj();
            QByteArray haslo;
            if (plik.isEmpty() || !UslugiPodpisu.HasloCertyfikatu.wywolaj(haslo))
                return;
            const auto wynik = qx::edeklaracje::PodpiszPliki(folder.path(), kolejka, plik, haslo);
            if (!wynik.komunikat.isEmpty())
                PokazKomunikat(wynik.komunikat, QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
            ZapiszPodpisaneEDeklaracje(c, folder.path(), wynik);
        }
    } catch (const std::exception&) {
        PokazKomunikat(QStringLiteral("Wystąpił błąd podczas podpisywania deklaracji"), QStringLiteral("Błąd !"),
                       MB_ICONERROR | MB_OK);
    }
    UslugiStatusowDeklaracji.OdswiezListyDeklaracji.wywolajLubPomin();
}

int ZapiszPodpisaneEDeklaracje(qx::db::Connection& c, const QString& folder,
                               const qx::edeklaracje::WynikPodpisywania& wynik)
{
    int n = 0;
    for (const auto& plik : wynik.pliki) {
        if (!plik.podpisany)
            continue;
        bool ok = false;
        const int id = plik.nazwa.left(8).toInt(&ok);
        if (!ok)
            continue;
        const QByteArray podpisany = WczytajPlikPodpisany(folder, plik.nazwa);
        ustawStatus(c, id, 903, QStringLiteral("Podpisana, gotowa do wysłania"), QString::fromUtf8(podpisany));
        ++n;
    }
    return n;
}

QByteArray WczytajPlikPodpisany(const QString& folder, const QString& nazwa)
{
    const QDir dir(folder);
    const QString n = nazwa.left(8);
    QByteArray tekst;
    if (!WczytajTekstZPliku(dir.filePath(n + QStringLiteral(".xml.signed")), true, tekst))
        throw std::runtime_error("Brak pliku podpisanego");
    QFile::remove(dir.filePath(n + QStringLiteral(".xml")));
    return tekst;
}

} // namespace qx::declarations
