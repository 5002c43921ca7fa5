// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the record operations need of a list window and of its grid, without
// a screen: the window library implements both over TFBrowser and TQXDBGrid.
namespace qx {

class TCommand;

class ListaRekordow {
public:
    virtual ~ListaRekordow() = default;
    // 0 when Shift was held at "Dodaj", else 1.
    virtual int Tag() const = 0;
    // The current row's identifier (first column), the grid synchronised
    // first; nothing when the list has no row.
    virtual std::optional<qint64> BiezacyId() = 0;
    // The marked rows' identifiers, in ascending order.
    virtual QList<qint64> Zaznaczone() const = 0;
    virtual void OdznaczWszystko() = 0;
    virtual void OdswiezNaId(qint64 id) = 0;
    virtual void Odswiez() = 0;
    // The cursor one row down or up (the edit form's next/previous).
    virtual void WierszNizej() = 0;
    virtual void WierszWyzej() = 0;
    virtual void UstawFokus() {}
};

// A list window as the record operations and the window list see it.
class OknoListy {
public:
    virtual ~OknoListy() = default;
    virtual int TypObiektuOkna() const = 0;
    virtual int IdKontekstuOkna() const = 0;
    virtual int IndeksObrazkaOkna() const = 0;
    virtual void UstawIdentyfikacje(int idKontekstu, int indeksObrazka) = 0;
    // Refresh now, or when the window is next activated.
    virtual void OdswiezTeraz() = 0;
    virtual void OznaczDoOdswiezenia() = 0;
    virtual void PoOdswiezeniu(bool) {}
    virtual void OtworzJakoOkno(const QStringList* zaznacz) = 0;
    virtual void PoOtwarciu() = 0;
    virtual void ZaznaczRekordy(const QStringList& id, bool odswiez) = 0;
    // "Wybierz " + the accusative noun of the type.
    virtual void UstawTytulWyboru() = 0;
    virtual QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                                  QStringList* zaznaczone) = 0;
    // Brings the window forward.
    virtual void PokazOkno() = 0;
};

// The open list windows of the main window, newest last.
void AddToWindowList(OknoListy* okno);
void RemoveFromWindowList(OknoListy* okno);
const QList<OknoListy*>& ListaOkien();

} // namespace qx
