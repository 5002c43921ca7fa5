// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The rights of one user group as a tree of the catalogue's keys, and their
// save as a whole: the group's RV_DOSTEP rows are replaced in one
// transaction that holds the group's row locked, so two administrators
// saving one group end with one complete set, and a save that dies leaves
// the previous rights.
namespace qx::firms {

struct WezelUprawnien {
    QString Kod, Opis, Rodzaj, KodTree, Tekst, FlagaStanu;
    int Poziom = 0;
    int IdGrupy = 0, IdFirmy = 0, Id2 = 0, Id3 = 0, Id4 = 0, Id5 = 0;
    int RodzajDostepu = 0;   // 0 none, 1 full, 2 conditional
    QStringList Lista;       // permitted firms or owners
    int Rodzic = -1;
    QList<int> Dzieci;

    bool PrzezFirmy() const { return Rodzaj.contains(QStringLiteral("FW")); }
    bool PrzezUdzialowcow() const { return Rodzaj.contains(QStringLiteral("UW")); }
    bool Warunkowy() const { return Rodzaj.contains(u'W'); }
};

extern const QString KomunikatBrakUdzialowca;
extern const QString KomunikatBrakFirmy;

class DrzewoUprawnien {
public:
    // Every catalogue key with the group's rows, in the order the keys are
    // loaded; a key whose parent is missing is left out.
    void Wczytaj(qx::db::Connection& c, int grupa);

    int Grupa = 0;
    std::vector<WezelUprawnien> Wezly;
    QList<int> Korzenie;

    // Depth first, each node before its children.
    QList<int> KolejnoscDrzewa() const;
    int Znajdz(const QString& kod) const;
    // The captions from the top node down, joined by "\".
    QString Sciezka(int wezel) const;

    // The radio buttons: 0 none (the node's group 0), 1 full, 2 conditional.
    void UstawRodzaj(int wezel, int rodzaj);
    void PrzydzielPelnyDostepGalezi(int wezel);
    void OdbierzDostepGalezi(int wezel);
    // Leaving a node: its list becomes the ticked entries of the list shown
    // (owners, then firms); empty when refused with the message returned.
    QString Opusc(int wezel, const QStringList* zaznaczeniUdzialowcy, const QStringList* zaznaczoneFirmy);

private:
    void galaz(int wezel, int idFirmy, int rodzaj);
};

// The rows the save writes, in tree order.
struct WierszDostepu {
    QString Kod;
    int IdGrupy, IdFirmy, Id2, RodzajDostepu;
};
std::vector<WierszDostepu> WierszeDostepu(const DrzewoUprawnien& drzewo);

// Replaces the group's rights in one transaction (the group's row locked
// first; another administrator's save is waited for up to the lock timeout,
// then refused with the lock message) and drops the cached "DostepDoFirm"
// settings. postep is called once per node, in tree order.
void ZapiszUprawnienia(qx::db::Connection& c, const DrzewoUprawnien& drzewo,
                       const std::function<void()>& postep = {});

// Check-list entries: owners (surname, first name) and firms served.
QList<QPair<int, QString>> UdzialowcyDoUprawnien(qx::db::Connection& c);
QList<QPair<int, QString>> FirmyDoUprawnien(qx::db::Connection& c);

} // namespace qx::firms
