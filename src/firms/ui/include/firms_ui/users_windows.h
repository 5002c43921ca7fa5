// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/group_rights.h"
#include "firms/period_locks.h"
#include "firms/user_card.h"
#include "framework/forms/formatka.h"

#include <QPair>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;
class QTabWidget;

namespace qx {
class TFrHistoriaDokumentu;
}

// The windows of the users, groups, rights and period locks. They gather
// input and call the services of firms/; every change is written by them.
namespace qx::firms_ui {

// A table of rows read by a query, the id (first column) kept in the row.
class ListaZapytania;

class TFUzytkownicy : public TFFormatka {
public:
    explicit TFUzytkownicy(QWidget* owner = nullptr);
    void Odswiez();
    QTabWidget* Zakladki;
    ListaZapytania *Uzytkownicy, *GrupyDostepne, *GrupyPrzydzielone;
    ListaZapytania *Grupy, *UzytkownicyDostepni, *UzytkownicyPrzydzieleni;

    // Something was written from this window.
    bool Zmieniono = false;
    void done(int r) override;

private:
    void odswiezGrupyUzytkownika();
    void odswiezUzytkownikowGrupy();
    void przydziel(bool zakladkaUzytkownikow);
    void usunZGrupy(bool zakladkaUzytkownikow);
    void dodajUzytkownika(bool nowy);
    void usunUzytkownika();
    void dodajGrupe(bool nowa);
    void usunGrupe();
    void konfiguracja();
    bool zamykanie_ = false;
};

// Opens the users window for a member of group 1 (checked now, whichever
// way the command came); others get the refusal.
void OtworzUzytkownikow(QWidget* owner);

class TFUzytkownik : public TFFormatka {
public:
    TFUzytkownik(QWidget* owner, int id);
    int Zapisany = 0;

    // "Historia logowań": the user's logins and logouts, read when the tab
    // is first shown.
    QTabWidget* Zakladki;
    QWidget* TabSheet1;
    TFrHistoriaDokumentu* FrHistoriaDokumentu1;
    void TabSheet1Show();

protected:
    void BOKClick() override;

private:
    void zmienHaslo();
    qx::firms::DaneUzytkownika dane() const;
    int id_;
    QString wczytanaNazwa_;
    QString krajKod_;
    bool hasloWlaczone_;
    QLineEdit *ENazwa, *EHaslo, *EHaslo2, *ENazwisko, *EImie, *EStanowisko, *ETelefon, *ENIP, *EPESEL, *EPowiat,
        *EGmina, *EMiasto, *EKodPocztowy, *EPoczta, *EUlica, *ENrDomu, *ENrLokalu, *EFax, *EMail;
    QComboBox* EWojewodztwo;
    QRadioButton *rbNip, *rbPesel;
    QWidget* wbZmienHaslo;
};

class TFGrupa : public TFFormatka {
public:
    TFGrupa(QWidget* owner, int id);
    int Zapisana = 0;

protected:
    void BOKClick() override;

private:
    int id_;
    QLineEdit *ENazwa, *EOpis;
    QComboBox* cbWzorzecGrupy;
};

class TFPassword : public TFFormatka {
public:
    explicit TFPassword(QWidget* owner = nullptr);
    // Shows the dialog for the current user; true when the password changed.
    bool ZmienHaslo();

protected:
    void BOKClick() override;

private:
    QLineEdit *EHaslo, *ENowe, *ENowe2;
};

class TFKonfiguracjaUprawnien : public TFFormatka {
public:
    TFKonfiguracjaUprawnien(QWidget* owner, int grupa, const QString& nazwaGrupy);
    qx::firms::DrzewoUprawnien Drzewo;
    QTreeWidget* DrzewoProUprawnien;
    // A node's access was changed since the window opened.
    bool Zmieniono = false;

    void done(int r) override;

protected:
    void BOKClick() override;

private:
    void pokazWezel(int w);
    bool opuscWezel();
    void ustawIkone(int w);
    void odswiezIkony();
    void ustawRodzaj(int rodzaj);
    void ustawListy();
    QStringList zaznaczone(QListWidget* lista) const;
    void wypelnij(QListWidget* lista, const QStringList& ids);
    void stanWszystkich(QListWidget* lista, QCheckBox* box);
    std::vector<QTreeWidgetItem*> elementy_;
    int biezacy_ = -1;
    bool blokuj_ = false;
    bool zapisane_ = false;
    QRadioButton *rbBrak, *rbPelny, *rbWarunkowy;
    QListWidget *clbFirmy, *clbUdzialowcy;
    QCheckBox *cbWszystkieFirmy, *cbWszyscyUdzialowcy;
    QLabel *HintLabel, *Sciezka;
};

class TFBlokowanieOkresowG : public TFFormatka {
public:
    TFBlokowanieOkresowG(QWidget* owner, bool czyFirma, int rok, int biezacy, int miesiac);
    qx::firms::SiatkaBlokad Siatka;
    QTableWidget* ft;

    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

protected:
    void BOKClick() override;

private:
    void wypelnij();
    bool wypelnianie_ = false;
};

// Opens the locking window in a firm or owner context (the menu checks the
// right and the context first).
void OtworzBlokowanieOkresow(QWidget* owner);

// The menu functions of these windows, by item name.
void ZarejestrujFunkcjeUzytkownikow();

} // namespace qx::firms_ui
