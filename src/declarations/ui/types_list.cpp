// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/types_list.h"
#include "core/common/formatter.h"
#include "core/data/query.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/forms/widgets.h"
#include "reports/print_report.h"
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::declarations_ui {

namespace {

constexpr int LiczbaParametrow = 37;

} // namespace

QVariantList ParametryDokumentowDoUS(int idUrzedu, const QDate& dzien, const QString& opisUrzedu,
                                     const QString& typy)
{
    QVariantList p(LiczbaParametrow);
    p[0] = idUrzedu;
    p[1] = QDate(dzien.year(), dzien.month(), 1);
    p[2] = opisUrzedu;
    p[3] = typy;
    return p;
}

TFListaTypowDeklaracji::TFListaTypowDeklaracji(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Wybór typów deklaracji"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* uklad = new QVBoxLayout(this);
    auto* miesiac = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Dokumenty za miesiąc"), this);
    dtMiesiacDokumentow = new QDateEdit(this);
    dtMiesiacDokumentow->setCalendarPopup(true);
    dtMiesiacDokumentow->setDisplayFormat(FormatPolaDaty);
    const QDate dzien = RodzajKontekstu() == KontekstProgramu || !AktualnyMiesiac.isValid() ? QDate::currentDate()
                                                                                             : AktualnyMiesiac;
    dtMiesiacDokumentow->setDate(QDate(dzien.year(), dzien.month(), 1));
    miesiac->addWidget(Label1);
    miesiac->addWidget(dtMiesiacDokumentow);
    miesiac->addStretch();
    uklad->addLayout(miesiac);
    ftListaDeklaracji = new QTreeWidget(this);
    ftListaDeklaracji->setHeaderHidden(true);
    ftListaDeklaracji->setRootIsDecorated(false);
    ftListaDeklaracji->installEventFilter(this);
    uklad->addWidget(ftListaDeklaracji);
    Tex q(QStringLiteral("SELECT DISTINCT NAZWA_TYPU, TYP FROM RV_WZORZEC_DEKLARACJI WHERE NAZWA_TYPU IS NOT NULL "
                         "ORDER BY NAZWA_TYPU"));
    for (; !q.Eof(); q.Next()) {
        const int typ = q.Field(1).AsInteger();
        auto* w = new QTreeWidgetItem(ftListaDeklaracji);
        w->setText(0, typ == 3 ? QStringLiteral("VAT-7, VAT-7K") : q.Field(0).AsString());
        w->setData(0, Qt::UserRole, typ);
        w->setCheckState(0, Qt::Checked);
    }
    if (ftListaDeklaracji->topLevelItemCount() > 0)
        ftListaDeklaracji->setCurrentItem(ftListaDeklaracji->topLevelItem(0));
    auto* pasek = new QWidget(this);
    auto* przyciski = new QHBoxLayout(pasek);
    przyciski->addStretch();
    TQXShortcutLabel* etykieta = nullptr;
    BOK = DodajPrzyciskZeSkrotem(pasek, przyciski, QStringLiteral("OK"), QStringLiteral("Enter"), 0, etykieta);
    BAnuluj = DodajPrzyciskZeSkrotem(pasek, przyciski, QStringLiteral("Anuluj"), QStringLiteral("Esc"), 0, etykieta);
    uklad->addWidget(pasek);
    connect(BOK, &QPushButton::clicked, this, [this] {
        WykonajZKomunikatem([this] { BOKClick(); });
        done(1);
    });
    connect(BAnuluj, &QPushButton::clicked, this, [this] { done(2); });
    resize(360, 420);
}

QString TFListaTypowDeklaracji::ListaTypow() const
{
    QString t = QStringLiteral("(0");
    for (int i = 0; i < ftListaDeklaracji->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = ftListaDeklaracji->topLevelItem(i);
        if (w->checkState(0) == Qt::Checked)
            t += u',' + QString::number(w->data(0, Qt::UserRole).toInt());
    }
    return t + u')';
}

void TFListaTypowDeklaracji::BOKClick()
{
    Typy = ListaTypow();
    PrintReport(QStringLiteral("DokumentyDoUS"), 1,
                ParametryDokumentowDoUS(IdUrzedu, dtMiesiacDokumentow->date(), OpisUrzedu, Typy));
}

void TFListaTypowDeklaracji::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        done(2);
    } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        WykonajZKomunikatem([this] { BOKClick(); });
    } else {
        QDialog::keyPressEvent(e);
    }
}

bool TFListaTypowDeklaracji::eventFilter(QObject* o, QEvent* e)
{
    if (o == ftListaDeklaracji && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space) {
            if (QTreeWidgetItem* w = ftListaDeklaracji->currentItem())
                w->setCheckState(0, w->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
        if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            keyPressEvent(k);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void DrukujListeDokumentowUrzedu(int idUrzedu, const QString& opisUrzedu)
{
    TFListaTypowDeklaracji okno;
    okno.IdUrzedu = idUrzedu;
    okno.OpisUrzedu = opisUrzedu;
    okno.exec();
}

} // namespace qx::declarations_ui
