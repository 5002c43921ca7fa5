// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/rate_summary_frame.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "vat/rate_summary.h"
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

namespace qx::vat_ui {
namespace {

QFrame* panel(QWidget* rodzic, QBoxLayout* uklad)
{
    auto* p = new QFrame(rodzic);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(2, 0, 2, 0);
    uklad->addWidget(p);
    return p;
}

QLabel* etykieta(QFrame* p, const QString& tekst)
{
    auto* e = new QLabel(tekst, p);
    p->layout()->addWidget(e);
    return e;
}

QString kwota(Currency c)
{
    return FormatujKwote(c, 2) + QLatin1Char(' ');
}

} // namespace

TFrPodsumowaniaWStawkach::TFrPodsumowaniaWStawkach(QWidget* parent) : QFrame(parent)
{
    auto* gora = new QHBoxLayout(this);
    gora->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QFrame(this);
    gora->addWidget(Panel2, 1);
    auto* cialo = new QVBoxLayout(Panel2);
    cialo->setContentsMargins(0, 0, 0, 0);
    FTV = new QTreeWidget(Panel2);
    FTV->setRootIsDecorated(false);
    FTV->setSelectionMode(QAbstractItemView::NoSelection);
    FTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cialo->addWidget(FTV);

    Panel1 = new QFrame(Panel2);
    auto* szczegoly = new QHBoxLayout(Panel1);
    szczegoly->setContentsMargins(0, 0, 0, 0);
    cialo->addWidget(Panel1);
    Panel3 = panel(Panel1, szczegoly);
    // Design captions of Pn5, Pn4, Pn3, Pn2, Pn1, Pn6, addressed 0-5 as
    // Pn1 ... Pn6.
    const char* podpisy[] = {"Mar", "MP", "Zal", "Fis", "Mar", "Mar"};
    for (int i = 0; i < 6; ++i) {
        Pn[i] = etykieta(Panel3, QString::fromLatin1(podpisy[i]));
        Pn[i]->setFrameShape(QFrame::Panel);
        Pn[i]->setObjectName(QStringLiteral("Pn%1").arg(i + 1));
    }
    Pn7 = new QFrame(Panel3);
    auto* l7 = new QHBoxLayout(Pn7);
    l7->setContentsMargins(0, 0, 0, 0);
    imBuforowana = new QLabel(Pn7);
    imBuforowana->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(16, 16));
    imBuforowana->setToolTip(QStringLiteral("Zapis w buforze"));
    imBuforowana->hide();
    l7->addWidget(imBuforowana);
    Panel3->layout()->addWidget(Pn7);
    Panel4 = panel(Panel1, szczegoly);
    LBOdliczenieVAT = etykieta(Panel4, QStringLiteral("Odliczenie VAT:"));
    LOdliczenie = etykieta(Panel4, QString());
    pnRejestrVAT = panel(Panel1, szczegoly);
    lbEwidencja = etykieta(pnRejestrVAT, QStringLiteral(" Rejestr :"));
    lbNazwaRejestru = etykieta(pnRejestrVAT, QString());
    Panel5 = panel(Panel1, szczegoly);
    LMiesiacVATTxt = etykieta(Panel5, QStringLiteral("Data powst. ob.pod."));
    LMiesiacVAT = etykieta(Panel5, QString());
    szczegoly->addStretch(1);

    pnZaznaczone = new QFrame(this);
    auto* lz = new QVBoxLayout(pnZaznaczone);
    lz->setContentsMargins(2, 2, 2, 2);
    sbZaznaczone = new QToolButton(pnZaznaczone);
    sbZaznaczone->setText(QStringLiteral("Su&muj"));
    sbZaznaczone->setCheckable(true);
    lz->addWidget(sbZaznaczone);
    lz->addStretch(1);
    gora->addWidget(pnZaznaczone);
    connect(sbZaznaczone, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { sbZaznaczoneClick(); }); });

    tmStawki = new QTimer(this);
    tmStawki->setInterval(350);
    connect(tmStawki, &QTimer::timeout, this, [this] { WykonajZKomunikatem([this] { tmStawkiTimer(); }); });
    if (parent)
        parent->installEventFilter(this);
}

bool TFrPodsumowaniaWStawkach::event(QEvent* e)
{
    if (e->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QFrame::event(e);
}

bool TFrPodsumowaniaWStawkach::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget() && e->type() == QEvent::Show && Odlozone) {
        Odlozone = false;
        tmStawki->start();
    }
    return QFrame::eventFilter(o, e);
}

void TFrPodsumowaniaWStawkach::UstawZapis(const QString& zaznaczone, const QString& biezacy, bool wymus)
{
    const QString z = zaznaczone.isEmpty() ? QStringLiteral("-1") : zaznaczone;
    const QString b = biezacy.isEmpty() ? QStringLiteral("-1") : biezacy;
    if (z == IdZaznaczonych && b == IdZapisu && !wymus)
        return;
    IdZaznaczonych = z;
    IdZapisu = b;
    tmStawki->start();
}

void TFrPodsumowaniaWStawkach::UstawKolory(const QColor& stale, const QColor& linie)
{
    QPalette p = FTV->palette();
    p.setColor(QPalette::Button, stale);
    p.setColor(QPalette::Mid, linie);
    FTV->setPalette(p);
    QPalette pz = pnZaznaczone->palette();
    pz.setColor(QPalette::Window, stale);
    pnZaznaczone->setAutoFillBackground(true);
    pnZaznaczone->setPalette(pz);
}

void TFrPodsumowaniaWStawkach::PrzygotujKolumny(int n)
{
    FTV->clear();
    FTV->setColumnCount(1 + n);
    QStringList naglowki(1 + n, QString());
    FTV->setHeaderLabels(naglowki);
    FTV->setColumnWidth(0, 60);
    for (const char* w : {"Netto", "VAT", "Brutto"}) {
        auto* item = new QTreeWidgetItem(FTV, QStringList{QString::fromLatin1(w)});
        for (int k = 1; k <= n; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int k = 1; k <= n; ++k)
        FTV->setColumnWidth(k, 70);
}

QString TFrPodsumowaniaWStawkach::Komorka(int wiersz, int kolumna) const
{
    const QTreeWidgetItem* item = FTV->topLevelItem(wiersz);
    return item ? item->text(kolumna) : QString();
}

QString TFrPodsumowaniaWStawkach::Naglowek(int kolumna) const
{
    return FTV->headerItem()->text(kolumna);
}

void TFrPodsumowaniaWStawkach::tmStawkiTimer()
{
    // A host out of sight reads nothing; its showing reads the last row.
    if (parentWidget() && !parentWidget()->isVisible()) {
        tmStawki->stop();
        Odlozone = true;
        return;
    }
    try {
        Odswiez();
    } catch (...) {
        tmStawki->stop();
        throw;
    }
}

void TFrPodsumowaniaWStawkach::Odswiez()
{
    bool liczba = false;
    const qint64 id = IdZapisu.trimmed().toLongLong(&liczba);
    if (!liczba || id <= 0) {
        hide();
        tmStawki->stop();   // UstawZapis starts it again for the next entry
        return;
    }
    show();
    for (QLabel* p : Pn) {
        p->clear();
        p->setToolTip(QString());
    }
    const QString parametr = sbZaznaczone->isChecked() ? IdZaznaczonych : IdZapisu;
    auto r = DataM->EditConnection.Execute(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_StawkiZapisu"))
                                               + QStringLiteral(" ?"),
                                           qx::db::Params(QVariantList{parametr}));
    const qx::vat::PodsumowanieZapisu p = qx::vat::CzytajPodsumowanie(r);

    const int kolumny = FTV->columnCount();
    int k = 1;
    for (const auto& s : p.Stawki) {
        if (k >= kolumny)
            break;
        FTV->headerItem()->setText(k, s.Opis);
        FTV->setColumnHidden(k, false);
        const Currency wartosci[] = {s.Netto, s.Vat, s.Brutto};
        for (int w = 0; w < 3 && w < FTV->topLevelItemCount(); ++w)
            FTV->topLevelItem(w)->setText(k, kwota(wartosci[w]));
        ++k;
    }
    for (; k < kolumny; ++k) {
        FTV->headerItem()->setText(k, QString());
        FTV->setColumnHidden(k, true);
    }
    KolumnyStale = p.Stawki.size() < 2 ? 1 : 2;

    if (p.Pozycje.size() == 1) {
        const auto& z = p.Pozycje.front();
        for (QWidget* w : std::initializer_list<QWidget*>{pnRejestrVAT, LMiesiacVAT, LMiesiacVATTxt, LOdliczenie,
                                                           LBOdliczenieVAT, Panel1, Panel3})
            w->show();
        imBuforowana->setVisible(z.IdFirmy < 0);
        if (PokazNrKsiegi) {
            lbEwidencja->setText(qx::vat::EtykietaEwidencji(true, AktualnaFirma.IdRodzaju));
            lbNazwaRejestru->setText(z.NrZapisuKsiegi == QLatin1String("0") ? QStringLiteral("--") : z.NrZapisuKsiegi);
        } else {
            lbEwidencja->setText(qx::vat::EtykietaEwidencji(false, 0));
            lbNazwaRejestru->setText(z.Nazwa);
        }
        if (z.TypVat != 0) {
            LBOdliczenieVAT->setText(QStringLiteral(" Odliczenie VAT:"));
            if (const auto o = qx::vat::OpisOdliczenia(z.OdliczenieVat + z.BezOdliczeniaTyp))
                LOdliczenie->setText(*o);
        } else {
            LBOdliczenieVAT->clear();
            LOdliczenie->clear();
        }
        const int t = z.TypVat;
        if (t == 0) {
            LMiesiacVATTxt->hide();
            LMiesiacVAT->hide();
        } else if ((t >= 1 && t <= 3) || (t >= 5 && t <= 9)) {
            LMiesiacVATTxt->setText(QStringLiteral(" Data powst. obow. pod.: "));
            LMiesiacVAT->setText(z.DataNaliczeniaVat.isValid()
                                     ? QStringLiteral(" ") + FormatujDate(z.DataNaliczeniaVat, u"yyyy-MM-dd")
                                     : QStringLiteral(" nieokreślona"));
        } else if (t == 4) {
            LMiesiacVATTxt->setText(QStringLiteral(" M-c odliczenia VAT: "));
            LMiesiacVAT->setText(z.MiesiacOdliczeniaVat.isValid() ? QStringLiteral(" ") + MiesiacRok(z.MiesiacOdliczeniaVat)
                                                                   : QStringLiteral(" nieokreślony"));
        } else {
            LMiesiacVATTxt->hide();
            LMiesiacVAT->hide();
            LMiesiacVATTxt->clear();
        }
    } else if (p.Pozycje.isEmpty()) {
        Panel1->hide();
    } else {
        LMiesiacVAT->hide();
        LMiesiacVATTxt->hide();
        LBOdliczenieVAT->setText(QStringLiteral(" Ilość pozycji VAT :"));
        LOdliczenie->setText(QString::number(p.Pozycje.size()));
        pnRejestrVAT->hide();
        Panel3->hide();
        Panel4->show();
        LBOdliczenieVAT->show();
        LOdliczenie->show();
        Panel1->show();
    }
    for (int c = 0; c < kolumny; ++c)
        if (!FTV->isColumnHidden(c))
            FTV->resizeColumnToContents(c);
    for (const auto& m : p.Znaczniki)
        if (m.Lp >= 0 && m.Lp <= 5) {
            Pn[m.Lp]->setText(m.Symbol);
            Pn[m.Lp]->setToolTip(m.Hint);
        }
    tmStawki->stop();
    tmStawki->setInterval(450);
}

namespace {

class AltMSiatki : public QObject {
public:
    AltMSiatki(QAbstractItemView* siatka, TFrPodsumowaniaWStawkach* ramka) : QObject(siatka), siatka_(siatka), ramka_(ramka) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(o, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_M || k->modifiers() != Qt::AltModifier)
            return QObject::eventFilter(o, e);
        ramka_->sbZaznaczone->toggle();
        siatka_->viewport()->update();
        siatka_->setFocus();
        WykonajZKomunikatem([this] { ramka_->Odswiez(); });
        return true;
    }

private:
    QAbstractItemView* siatka_;
    TFrPodsumowaniaWStawkach* ramka_;
};

} // namespace

void SumujZaznaczoneKlawiszem(QAbstractItemView* siatka, TFrPodsumowaniaWStawkach* ramka)
{
    siatka->installEventFilter(new AltMSiatki(siatka, ramka));
}

} // namespace qx::vat_ui
