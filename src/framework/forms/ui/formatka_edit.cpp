// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/formatka_edit.h"

#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/object_registry.h"
#include "core/ui/application_exception.h"
#include "framework/forms/form_services.h"
#include "framework/forms/info_panel.h"
#include "framework/forms/tab_memory.h"
#include "framework/forms/viewers.h"
#include "framework/forms/widget_controls.h"
#include "framework/parameter_list.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

namespace qx {

TFFormatkaEdit::TFFormatkaEdit(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FFormatkaEdit"));
    RodzajDokumentu = PobierzParametr(QStringLiteral("IDRodzajuDokumentu")).toInt();
    BDokumentyPowiazane->setToolTip(
        QStringLiteral("E-dokumenty\r\nUwaga\r\nKliknięcie z przytrzymanym klawiszem Ctrl "
                       "uruchamia dostęp do poprzedniej listy dokumentów powiązanych"));
    UstawIdObiektu(-1);
    PokazIdObiektu(-1);
    connect(BNastepnyRekord, &QToolButton::clicked, this, [this] { BNastepnyRekordClick(); });
    connect(BPoprzedniRekord, &QToolButton::clicked, this, [this] { BPoprzedniRekordClick(); });
    connect(BDokumentyPowiazane, &QToolButton::clicked, this, [this] {
        BDokumentyPowiazaneClick(QGuiApplication::keyboardModifiers());
    });
    lbObjectID->installEventFilter(this);
}

TFFormatkaEdit::~TFFormatkaEdit() = default;

void TFFormatkaEdit::DodajPole(const QString& kolumna, QChar rodzaj, QWidget* kontrolka,
                               QWidget* pomocnicza)
{
    kontrolki_.push_back(KontrolkaPola(kontrolka));
    FieldControl* k = kontrolki_.back().get();
    FieldControl* p = nullptr;
    if (pomocnicza) {
        kontrolki_.push_back(KontrolkaPola(pomocnicza));
        p = kontrolki_.back().get();
    }
    RecordEdit::DodajPole(kolumna, rodzaj, k, p);
}

void TFFormatkaEdit::PokazIdObiektu(int id)
{
    lbObjectID->setText(id == 0 ? QString() : u'[' + QString::number(id) + u']');
}

void TFFormatkaEdit::KursorOczekiwania(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFFormatkaEdit::UstawPrzyciskiKontekstu(int kontekst)
{
    if (kontekst == -1) {
        bezListy_ = true;
        BPrzywolajFormatke->hide();
        BPoprzedniRekord->hide();
        BNastepnyRekord->hide();
    } else if (Tryb == TrybDodawania && kontekst > 0) {
        BPrzywolajFormatke->setChecked(true);
    }
}

bool TFFormatkaEdit::PrzyciskBelkiDozwolony(QToolButton* b) const
{
    if (b == BDokumentyPowiazane && !dokumentyDozwolone_)
        return false;
    return !(bezListy_ && (b == BPrzywolajFormatke || b == BPoprzedniRekord || b == BNastepnyRekord));
}

void TFFormatkaEdit::UstawZapiszDozwolony(bool dozwolony)
{
    BOK->setVisible(dozwolony);
    BOK->setEnabled(dozwolony);
    QXLZapisz->setVisible(dozwolony);
}

void TFFormatkaEdit::BDokumentyPowiazaneClick(Qt::KeyboardModifiers modyfikatory)
{
    try {
        SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.DokPow"));
        if (modyfikatory.testFlag(Qt::ControlModifier)) {
            TListaParametrow::Dodaj(QStringLiteral("IDDokumentu"), PobierzIdObiektu());
            TListaParametrow::Dodaj(QStringLiteral("IDRodzajuDokumentu"), RodzajDokumentu);
            // The record's own command: the documents belong to its transaction.
            TListaParametrow::DodajObiekt(QStringLiteral("PolecenieRekordu"), Polecenie);
            UslugiFormatek.ListaDokumentowPowiazanych.wywolaj(parentWidget());
        } else {
            PokazEDokumentyObiektu(RodzajDokumentu, PobierzIdObiektu(), 255);
        }
    } catch (const EMessOut& m) {
        PokazEMessOut(m);
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
}

QString TFFormatkaEdit::SQLRekordu() const
{
    try {
        const bInfo* info = ZnajdzBInfo(RodzajDokumentu, false);
        if (!info)
            return {};
        return QStringLiteral("select * from ") + info->Tabela + QStringLiteral(" where ") + info->KolumnaID
               + QStringLiteral(" = ") + QString::number(PobierzIdObiektu());
    } catch (...) {
        return {};
    }
}

void TFFormatkaEdit::lbObjectIDClick(Qt::KeyboardModifiers modyfikatory)
{
    if (!modyfikatory.testFlag(Qt::ControlModifier))
        return;
    if (QClipboard* schowek = QGuiApplication::clipboard())
        schowek->setText(SQLRekordu());
    lbObjectID->setStyleSheet(QStringLiteral("color: red"));
}

void TFFormatkaEdit::lbObjectIDDblClick(Qt::KeyboardModifiers modyfikatory)
{
    try {
        if (modyfikatory.testFlag(Qt::ControlModifier)) {
            const QString sql = SQLRekordu();
            TConnection* c = Polecenie && Polecenie->Connection ? Polecenie->Connection
                             : DataM                            ? &DataM->BrowseConnection
                                                                : nullptr;
            if (sql.isEmpty() || !c)
                return;
            // The record's raw columns only for those who may edit the type.
            SprawdzUprawnienieFormatki(RodzajDokumentu, QStringLiteral(".Edy"));
            TDataSet rekord;
            rekord.Attach(c->Execute(sql));
            auto* podglad = new TFmRecordViewer(this);
            podglad->RecordViewer->PokazRekord(rekord);
            podglad->exec();
        } else if (modyfikatory.testFlag(Qt::AltModifier)) {
            UslugiFormatek.InterpreterSQL.wywolaj(this);
        }
    } catch (const EMessOut& m) {
        PokazEMessOut(m);
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
}

bool TFFormatkaEdit::eventFilter(QObject* o, QEvent* e)
{
    if (o == lbObjectID) {
        if (e->type() == QEvent::MouseButtonPress)
            lbObjectIDClick(static_cast<QMouseEvent*>(e)->modifiers());
        else if (e->type() == QEvent::MouseButtonDblClick)
            lbObjectIDDblClick(static_cast<QMouseEvent*>(e)->modifiers());
        return false;
    }
    return TFFormatka::eventFilter(o, e);
}

bool TFFormatkaEdit::PrzywolajPoDodaniu() const
{
    return !BPrzywolajFormatke->isHidden() && BPrzywolajFormatke->isChecked();
}

bool TFFormatkaEdit::DokumentyPowiazaneWidoczne() const
{
    return !BDokumentyPowiazane->isHidden();
}

void TFFormatkaEdit::done(int r)
{
    if (r != mrOk && BOK->isEnabled() && TQXIntegrator::isTouched(this, true)) {
        const int odp = PokazKomunikat(QStringLiteral("Czy chcesz zapisać zmiany ?"),
                                       QStringLiteral("Uwaga!"),
                                       MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
        if (odp == IDYES) {
            Zatwierdz();
            return;
        }
        if (odp != IDNO)
            return;
    }
    lbObjectID->setStyleSheet(QString());
    TFFormatka::done(r);
}

void TFFormatkaEdit::ZapamietajZakladki()
{
    PamiecZakladek.Strony.fill(-1);
    int i = 0;
    for (QTabWidget* t : findChildren<QTabWidget*>()) {
        if (t == FrInfoPanel->PageCInfo)
            continue;
        if (i >= TPamiecZakladek::Sloty)
            break;
        PamiecZakladek.Strony[i++] = t->currentIndex();
    }
    PamiecZakladek.NazwaFormatki = NazwaKlasyFormatki(objectName());
}

void TFFormatkaEdit::PrzywrocZakladki()
{
    if (PamiecZakladek.NazwaFormatki == NazwaKlasyFormatki(objectName())
        && PamiecZakladek.Strony[0] != -1) {
        int i = 0;
        for (QTabWidget* t : findChildren<QTabWidget*>()) {
            if (t == FrInfoPanel->PageCInfo)
                continue;
            if (i >= TPamiecZakladek::Sloty)
                break;
            const int strona = PamiecZakladek.Strony[i++];
            if (!t->isEnabled() || t->isHidden() || strona == t->currentIndex())
                continue;
            if (strona >= 0 && strona < t->count() && t->isTabVisible(strona)
                && t->isTabEnabled(strona))
                t->setCurrentIndex(strona);   // emits currentChanged for the form's handlers
        }
    }
    PamiecZakladek.NazwaFormatki.clear();
}

} // namespace qx
