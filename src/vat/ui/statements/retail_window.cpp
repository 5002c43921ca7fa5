// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/statements/retail_window.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/dialogs/choose.h"
#include "framework/forms/window_helpers.h"
#include "framework/progress/progress.h"
#include "reports/results/wyniki.h"
#include "shell/context/working_period.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTextEdit>

namespace qx::vat_ui {

TFDetal* FDetal = nullptr;

TFDetal::TFDetal(QWidget* owner) : TFFormatka(owner)
{
    FDetal = this;
    setObjectName(QStringLiteral("FDetal"));
    setWindowTitle(QStringLiteral("Księgowanie detalu"));
    LabelName->hide();
    LName->hide();
    auto* uklad = new QHBoxLayout(Klient);
    LKwota = new QLabel(QStringLiteral("Kwota brutto"), Klient);
    EKwota = new TQXNumEdit(Klient);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    EKwota->Decimals = 2;
    EKwota->UstawKwote(Currency());
    BWyniki = new TQXButton(QStringLiteral("Oblicz"), Klient);
    BWyniki->setObjectName(QStringLiteral("BWyniki"));
    BWyniki->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    uklad->addWidget(LKwota);
    uklad->addWidget(EKwota);
    uklad->addWidget(BWyniki);
    BOK->setText(QStringLiteral("Zaksięguj"));
    BOK->setEnabled(false);
    connect(BWyniki, &QAbstractButton::clicked, this, [this] {
        try {
            BWynikiClick();
        } catch (const EMessOut& e) {
            PokazEMessOut(e);
        }
    });
}

TFDetal::~TFDetal()
{
    if (FDetal == this)
        FDetal = nullptr;
}

void TFDetal::showEvent(QShowEvent* e)
{
    TFFormatka::showEvent(e);
    if (Aktywowano)
        return;
    // After the show, so that the source question stands above the window.
    QMetaObject::invokeMethod(
        this,
        [this] {
            bool dalej = false;
            try {
                dalej = FormActivate();
            } catch (const std::exception& e) {
                PokazKomunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
            }
            if (!dalej)
                done(mrCancel);
        },
        Qt::QueuedConnection);
}

bool TFDetal::FormActivate()
{
    if (Aktywowano)
        return true;
    Aktywowano = true;
    const bool ryczalt = AktualnaFirma.IdRodzaju == 3;
    bool zKsiegi = false;
    if (!ryczalt) {
        TFChoose wybor(this);
        wybor.Label1->setText(QString());
        wybor.Label2->setText(QStringLiteral("Wybierz źródło danych do obliczania procentowego udziału stawek VAT"));
        wybor.Label3->setText(QString());
        wybor.Button1->setText(QStringLiteral("Księga"));
        wybor.Button1->setMinimumWidth(130);
        wybor.Button2->setText(QStringLiteral("Rejestry zakupu towarów"));
        wybor.Button2->setMinimumWidth(130);
        wybor.setWindowTitle(QString());
        const int odp = wybor.ShowModal();
        if (odp != mrYes && odp != mrNo)
            return false;
        zKsiegi = odp == mrYes;
    }
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    qx::db::Connection& c = DataM->EditConnection.Physical();
    QList<int> rejestry;
    if (!zKsiegi) {
        rejestry = qx::vat::RejestryStrukturyZakupow(c, AktualnaFirma.Id);
        if (rejestry.isEmpty()) {
            PokazKomunikat(qx::vat::KomunikatBrakuRejestruStruktury(ryczalt), QStringLiteral("Uwaga"),
                           MB_ICONWARNING | MB_OK);
            return false;
        }
    }
    TProgressWindow postep(true, QStringLiteral("Proszę czekać..."), 1);
    Postep().UstawOpis2(QStringLiteral("Trwa obliczanie procentowego udziału stawek"));
    Zakupy = {};
    Zakupy = qx::vat::CzytajZakupyDetalu(c, AktualnaFirma.Id, zKsiegi, rejestry,
                                         qx::vat::OkresDetalu(OkresRoboczy.Data, AktualnaFirma.KwartalnyVAT != 0));
    return true;
}

void TFDetal::BWynikiClick()
{
    if (EKwota->Kwota() == Currency()) {
        PokazKomunikat(QStringLiteral("Musisz wpisać kwotę brutto sprzedaży nieudokumentowanej."),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    const QDate miesiac = OkresRoboczy.Data;
    Podzial = qx::vat::PodzielDetal(EKwota->Kwota(), Zakupy, miesiac.year() > 2010);
    TFWyniki& w = Wyniki();
    w.setWindowTitle(QStringLiteral("Wyniki"));
    w.Memo->clear();
    for (const auto& l : qx::vat::WynikDetalu(AktualnaFirma.NazwaPelna, miesiac,
                                              qx::vat::OkresDetalu(miesiac, AktualnaFirma.KwartalnyVAT != 0), Zakupy,
                                              Podzial)) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, QColor(Qt::black), styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
    w.Panel1->show();
    w.setWindowTitle(QStringLiteral("Sprzedaż detaliczna"));
    w.Pokaz();
    BOK->setEnabled(true);
}

void mKsiegowanieDetaluClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KsDet"));
    auto* okno = new TFDetal(nullptr);
    std::optional<qx::vat::TKsiegowanieDetalu> ksiegowanie;
    try {
        if (okno->exec() == mrOk)
            ksiegowanie = qx::vat::KsiegowanieDetalu(okno->Podzial, OkresRoboczy.Data);
    } catch (...) {
        delete okno;
        throw;
    }
    delete okno;
    if (!ksiegowanie)
        return;
    const auto& uslugi = qx::vat::UslugiKsiegiDetalu();
    if (!uslugi.Zaksieguj)
        throw EMessOut(NiedostepnaFunkcja);
    uslugi.Zaksieguj(*ksiegowanie);
}

} // namespace qx::vat_ui
