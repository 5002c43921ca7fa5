// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "framework/xml/tree_xml_load.h"
#include "schedules/sms_messages.h"

#include <QDate>
#include <functional>
#include <optional>

class QAction;
class QPushButton;
class QSpinBox;

// "Powiadomienia SMS": the owners' liabilities of a month as the database
// lists them, the ticked rows sent as short texts through the SMS
// procedures, the delivery statuses and the account's balance.
namespace qx::schedules_ui {

// A tree row's data.
class TZobowiazaniaDane : public TFlyTreeNodeData {
public:
    std::optional<Currency> Kwota_Aktualna;
    std::optional<Currency> Kwota_Doreczona;
    QString Telefon;
    QString Zrodlo_Tabela;
    int ID_Udzialowca = -1;
    int Zrodlo_ID = -1;
    int ID_Wysylki = -1;
};

class TZobowiazaniaLoad : public TFlyTreeXMLLoad {
public:
    using TFlyTreeXMLLoad::TFlyTreeXMLLoad;

protected:
    bool InitNode(const QDomElement& element, TFlyTreeNode* node) override;
    bool StoreData(int dataIndex, TFlyTreeNodeData* data, const QVariant& value) override;
};

class TFPowiadomienia : public TFFormatka {
public:
    explicit TFPowiadomienia(QWidget* owner = nullptr);

    QSpinBox* seRok;
    QSpinBox* seMiesiac;
    TFlyTreeView* treeZobowiazania;
    QAction *acZaznaczWszystko, *acOdznaczWszystko, *acPobierzStatusy, *acStanKonta, *acWyslij, *acZakoncz,
        *acZalogujSieDoInfoBIP, *acZarejestrujSieWInfoBIP;
    // The wait after a sending before the list is read again.
    int CzekanieMs = 6000;

    void ZmienionoOkres();
    void acZaznaczWszystkoExecute();
    void acOdznaczWszystkoExecute();
    void acPobierzStatusyExecute();
    void acStanKontaExecute();
    void acWyslijExecute();
    void acZalogujSieDoInfoBIPExecute();
    void acZarejestrujSieWInfoBIPExecute();

    QDate PobierzOkres() const;
    bool CzyDoWyslania(QTreeWidgetItem* row) const;
    schedules::TSMSMessages UtworzWiadomosci() const;

protected:
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void done(int r) override;

private:
    void UstawOkres(const QDate& d);
    bool CzyKontoUstawione() const;
    void UstawDostepnoscAkcji(bool on);
    void PokazPostep(bool pokaz, const QString& tytul = {}, int maksimum = 0);
    void zPostepem(const QString& tytul, int maksimum, const std::function<void()>& akcja);
    void otworzStrone(const std::function<void()>& strona, const QString& ktora);
    bool WczytajZobowiazania();
    void ZaznaczWszystkie(Qt::CheckState stan);
    bool SprawdzStatusyDoreczenia();
    bool SprawdzStanKonta();
    bool WyslijWiadomosci();
    void wyglad();
    QList<QTreeWidgetItem*> wiersze() const;
    static TZobowiazaniaDane* dane(QTreeWidgetItem* w);

    int idFirmy_ = 0;
    bool wczytywanie_ = false;
};

} // namespace qx::schedules_ui
