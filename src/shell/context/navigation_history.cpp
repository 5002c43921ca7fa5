// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/navigation_history.h"

#include "core/rights/main_window_services.h"

namespace qx {

void THistoriaNawigacji::Wyczysc()
{
    opisy_ = {QStringLiteral("Wyjście")};
    identyfikatory_ = {QStringLiteral("0")};
    pozycja_ = 0;
}

void THistoriaNawigacji::Dodaj(int rodzaj, int id, const QString& nazwa, bool najem)
{
    QString opis;
    if (rodzaj == KontekstUdzialowca)
        opis = QStringLiteral("Osoba : ") + nazwa;
    else if (rodzaj == KontekstFirmy)
        opis = (najem ? QStringLiteral("Najem : ") : QStringLiteral("Firma : ")) + nazwa;
    else
        return;
    ++pozycja_;
    while (opisy_.size() > pozycja_) {
        opisy_.removeAt(pozycja_);
        identyfikatory_.removeAt(pozycja_);
    }
    opisy_.append(opis);
    identyfikatory_.append(QString::number(id));
    // The oldest entry after "Wyjście" goes; the new one stays current.
    while (opisy_.size() > MaksWpisow) {
        opisy_.removeAt(1);
        identyfikatory_.removeAt(1);
        --pozycja_;
    }
}

bool THistoriaNawigacji::Cel(int n, int& rodzaj, int& id) const
{
    const int i = pozycja_ + n;
    if (i < 0 || i >= opisy_.size())
        return false;
    const QChar c = opisy_.at(i).isEmpty() ? QChar() : opisy_.at(i).at(0);
    if (c == u'F' || c == u'N') {
        rodzaj = KontekstFirmy;
        id = identyfikatory_.at(i).toInt();
    } else if (c == u'O') {
        rodzaj = KontekstUdzialowca;
        id = identyfikatory_.at(i).toInt();
    } else {
        rodzaj = KontekstProgramu;
        id = -1;
    }
    return true;
}

void THistoriaNawigacji::Przesun(int n)
{
    const int i = pozycja_ + n;
    if (i >= 0 && i < opisy_.size())
        pozycja_ = i;
}

QStringList THistoriaNawigacji::ListaWstecz() const
{
    QStringList l;
    for (int i = pozycja_ - 1; i >= 0 && i > pozycja_ - 1 - MaksPozycjiListy; --i)
        l.append(opisy_.at(i));
    return l;
}

QStringList THistoriaNawigacji::ListaDoPrzodu() const
{
    QStringList l;
    for (int i = pozycja_ + 1; i < opisy_.size() && i < pozycja_ + 1 + MaksPozycjiListy; ++i)
        l.append(opisy_.at(i));
    return l;
}

} // namespace qx
