// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace qx::db {
class Connection;
}

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
}

// The fixed-asset card (type 31): seven pages beside a navigation tree,
// opened by the edit runner on the opener's command; everything it writes
// lies in the opener's transaction.
namespace qx::assets_ui {

class TFSrodekTrwaly : public TFFormatkaEdit {
public:
    explicit TFSrodekTrwaly(QWidget* owner = nullptr);

    QTreeWidget* ftDrzewoOpcji;
    QTabWidget* pcSrodekTrwaly;
    QWidget* TSSrodekTrwaly;
    QWidget* TSAmortyzacja;
    QWidget* TSOperacje;
    QWidget* TabWydatki;
    QWidget* tsKwotyNiepodlegajace;
    QWidget* tbPlatnosci;
    QWidget* TabHistoria;

    QLineEdit* ENazwa;
    QLineEdit* ENrInwentarzowy;
    QComboBox* ERodzaj;
    QLineEdit* EKRST;
    QPushButton* BKRST;
    QLineEdit* ELp;
    QLineEdit* EUwagi;
    QLineEdit* ENrFakturyZakupu;
    TQXDateEdit* EDataZakupu;
    TQXDateEdit* EDataWprowadzenia;
    QLineEdit* EDokumentOT;
    QLabel* PMiejsce;
    QPushButton* BMiejsce;
    TQXDateEdit* EDataAktualizacji;
    QComboBox* EStatus;
    QLabel* LabelZbycie;
    TQXDateEdit* EData_Zbycia;
    QComboBox* EPrzyczynaLikwidacji;
    QLineEdit* ENrDowoduZbycia;
    TQXNumEdit* EWartoscNabycia;
    TQXNumEdit* EStopienOdliczenia;
    QCheckBox* cbNiePodlega24D;
    TQXNumEdit* EDotacja;
    QRadioButton* rbProcentowo;
    QRadioButton* rbKwotowo;

    QComboBox* EMetodaAmortyzacji;
    TQXNumEdit* EStawka;
    QGroupBox* gbOkresy;
    QRadioButton* rbMiesieczny;
    QRadioButton* rbKwartalny;
    QRadioButton* rbRoczny;
    QRadioButton* rbRocznegoSposob;
    QList<QCheckBox*> Miesiace;
    QPushButton* BNowyPlan;
    QLabel* LOperacjePoWykresleniu;
    QLabel* LWydatkiPoWykresleniu;

    int IdMiejsca = -1;
    void BKRSTClick();
    void BMiejsceClick();
    void EStatusChange();
    void PokazStrone(int strona);

protected:
    void PrepareForm(bool flaga) override;
    void BOKClick() override;
    void ApplyChanges(TCommand& parametry) override;
    void PoZapisie() override;

private:
    void zbudujPodstawowe();
    void zbudujAmortyzacje();
    void zbudujStronyZastepcze();
    void wczytajZapis();
    void ustawStatus();
    int maskaMiesiecy() const;
    void pokazMaske(int maska);
    QDate dataZbyciaDoZapisu() const;
    qx::db::Connection& polaczenie() const;
    void stop(int strona, QWidget* kontrolka, const QString& komunikat);
    void testDat();

    QDate dataPrzyjeciaWczytana_;
    int idKrst_ = 0;
    QString przyczyna_;
    QString nrDowoduZbycia_;
    QDate dataZbycia_;
    bool wykreslony_ = false;
};

void registerAssetCardType(ObjectTypeRegistry& registry);

} // namespace qx::assets_ui
