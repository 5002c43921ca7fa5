// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The choice of one object of a type, or none, behind the select/clear
// frame: its description read from the type's table, the candidates of the
// working context, and the pick in the type's list window. The window shows
// Opis() and enables its two buttons by PrzyciskiDostepne().
namespace qx {

class WyborObiektu {
public:
    // Takes the working context once: an owner's (ID_UDZIALOWCA) or a
    // firm's (ID_FIRMY) id, otherwise no owner column.
    WyborObiektu();

    static const QString TekstPusty;   // "[ Kliknij obok, aby wybrać ]"

    // The expression of the description, set before the type.
    QString OpisSQL;
    QString KolumnaWlasciciela;
    int IdWlasciciela = 0;

    void UstawTypObiektu(int typ);
    int PobierzTypObiektu() const { return typ_; }
    void UstawId(const QString& id);
    QString PobierzId() const { return id_; }
    // Picks in the type's list window, started on no record; a chosen id
    // other than "0" becomes the choice. False when nothing changed.
    bool Wybierz();
    // Exactly one candidate is chosen by itself; otherwise nothing is
    // chosen. The buttons are offered only when there are several.
    // Database errors reach the caller; the choice then stays as it was.
    void UstawKandydatow(const QString& kolumna, const QString& sql, bool calaKwerenda);

    const QString& Opis() const { return opis_; }
    bool PrzyciskiDostepne() const { return przyciski_; }
    int OdczytyOpisu() const { return odczyty_; }

private:
    void pokazOpis();

    int typ_ = 0;
    QString id_;
    QString opisSQL_;   // as it was when the type was set
    QString tabela_;
    QString kolumnaId_;
    QString opis_ = TekstPusty;
    bool przyciski_ = true;
    int odczyty_ = 0;
};

} // namespace qx
