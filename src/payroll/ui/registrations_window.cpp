// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/registrations_window.h"
#include "core/common/cp1250.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/rate_tables.h"
#include "payroll/zus_export.h"
#include "payroll_ui/rate_windows.h"
#include <QBoxLayout>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qx::payroll_ui {

std::function<QString(QWidget*, const QString&)> TFPracownikZgloszenieB::WyborPliku = [](QWidget* owner,
                                                                                         const QString& proponowana) {
    return QFileDialog::getSaveFileName(owner, QStringLiteral("Zapisz plik eksportu"), proponowana,
                                        QStringLiteral("Pliki eksportu do programu Płatnik (*.KDU)"));
};

TFPracownikZgloszenieB::TFPracownikZgloszenieB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FPracownikZgloszenieB"));
    setWindowTitle(QStringLiteral("Pracownicy do zgłoszenia (ZUA,ZZA,ZWUA)"));
    LBig->setText(QStringLiteral("Zakres zgłoszenia:"));
    UstawTypObiektu(110);
    BrowseDataSet.SqlSource =
        QStringLiteral("select RV_DANE_PRACOWNIKA.ID_PRACOWNIKA, NAZWISKO, IMIE_1, PESEL, ZUA_DATA, ZZA_DATA, ZWUA_DATA "
                       "from RV_DANE_PRACOWNIKA join PRACOWNIK on PRACOWNIK.ID_PRACOWNIKA = RV_DANE_PRACOWNIKA.ID_PRACOWNIKA");
    BrowseDataSet.SqlMainID = QStringLiteral("RV_DANE_PRACOWNIKA.ID_PRACOWNIKA");
    BrowseDataSet.SqlOrder = QStringLiteral("NAZWISKO");
    if (BrowseModel* m = DBGrid->Model())
        for (const char* k : {"ZUA_DATA", "ZZA_DATA", "ZWUA_DATA"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Date);
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 0},
                                                {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 0},
                                                {QStringLiteral("PESEL"), QStringLiteral("PESEL"), 0},
                                                {QStringLiteral("ZUA_DATA"), QStringLiteral("ZUA"), 0},
                                                {QStringLiteral("ZZA_DATA"), QStringLiteral("ZZA"), 0},
                                                {QStringLiteral("ZWUA_DATA"), QStringLiteral("ZWUA"), 0}});
    EOd = PoleDaty(this);
    EDo = PoleDaty(this);
    EOd->setDate(payroll::DzisiajPlac());
    EDo->setDate(payroll::DzisiajPlac());
    if (auto* pasek = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr)) {
        pasek->insertWidget(0, new QLabel(QStringLiteral("Od"), this));
        pasek->insertWidget(1, EOd);
        pasek->insertWidget(2, new QLabel(QStringLiteral("Do"), this));
        pasek->insertWidget(3, EDo);
    }
    ELocate->hide();
    BInstynkt->hide();
    BRokFiltruj->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BDel, QXShortcutIns, QXShortcutDel})
        w->hide();
    mDodaj->setVisible(false);
    mUsun->setVisible(false);
    BUpdate->setText(QStringLiteral("&Generuj KDU"));
    BUpdate->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    QObject::disconnect(BUpdate, &QAbstractButton::clicked, this, nullptr);
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUpdateClick(); }); });
    connect(EOd, &QDateEdit::dateChanged, this, [this] { EDateChange(true); });
    connect(EDo, &QDateEdit::dateChanged, this, [this] { EDateChange(true); });
    EDateChange(false);
}

void TFPracownikZgloszenieB::EDateChange(bool odswiez)
{
    BrowseDataSet.SqlMainFilter = QStringLiteral(
        "ID_FIRMY = :firma and ((ZUA_DATA between :od and :do) or (ZZA_DATA between :od and :do) or "
        "(ZWUA_DATA between :od and :do))");
    BrowseDataSet.Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id},
                                {QStringLiteral("od"), EOd->date()},
                                {QStringLiteral("do"), EDo->date()}};
    if (odswiez)
        OdswiezTeraz();
}

void TFPracownikZgloszenieB::BUpdateClick()
{
    const QString tekst =
        payroll::EksportujZgloszenieZUS(DataM->EditConnection.Physical(), AktualnaFirma.Id, EOd->date(), EDo->date());
    if (tekst.isEmpty()) {
        PokazKomunikat(QStringLiteral("Brak zgłoszeń w wybranym zakresie dat."), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    const QString katalog = UserIni.ReadString(QStringLiteral("EksportyZUS"), QStringLiteral("Zgloszenia_DIR"), QString());
    const QString nazwa = payroll::NazwaPlikuZgloszen(payroll::DzisiajPlac());
    const QString sciezka = WyborPliku(this, katalog.isEmpty() ? nazwa : QDir(katalog).filePath(nazwa));
    if (sciezka.isEmpty())
        return;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || plik.write(DoCp1250(tekst)) < 0)
        throw std::runtime_error(plik.errorString().toStdString());
}

} // namespace qx::payroll_ui
