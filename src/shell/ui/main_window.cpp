// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include "context_picker_dialog.h"
#include "core/data/scoped.h"
#include "quick_month_dialog.h"
#include "wallpaper.h"

#include "core/data/data_module.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/browser/browser.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "shell/context/context_services.h"
#include "shell/context/date_format.h"
#include "shell/context/working_period.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace qx {

TFMain* FMain = nullptr;

namespace {

constexpr int SzerokosciPaneli[7] = {90, 100, 0, 70, 250, 150, 150};

const char* const NazwyMiesiecy[12] = {"Styczen", "Luty",     "Marzec",   "Kwiecien",    "Maj",      "Czerwiec",
                                       "Lipiec",  "Sierpien", "Wrzesien", "Pazdziernik", "Listopad", "Grudzien"};
// The items' captions; the object names above stay as the menu has them.
const char* const PodpisyMiesiecy[12] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                                         "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// A status panel at least its design width. Panels 0-3 (fixed text, month,
// kind of records) are never narrower than their text; the names of 4-6
// (owner or firm, database, server) take what room there is and, where
// there is too little, are shortened in the middle, whole in the tooltip.
class TPanelStatusu : public QLabel {
public:
    TPanelStatusu(int szerokosc, bool skracany, QWidget* rodzic)
        : QLabel(rodzic), szerokosc_(szerokosc), skracany_(skracany)
    {
        dopasuj();
    }
    void UstawSzerokosc(int szerokosc)
    {
        szerokosc_ = szerokosc;
        dopasuj();
    }
    void UstawTekst(const QString& tekst)
    {
        setText(tekst);
        setToolTip(skracany_ ? tekst : QString());
        dopasuj();
    }
    QSize sizeHint() const override
    {
        QSize s = QLabel::sizeHint();
        if (skracany_)
            s.setWidth(std::max(szerokosc_, std::min(s.width(), szerokosc_ + 200)));
        return s;
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!skracany_ || fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        const QRect r = contentsRect();
        p.drawText(r, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()));
    }

private:
    void dopasuj()
    {
        const int tekst = QLabel::sizeHint().width();
        setMinimumWidth(skracany_ || text().isEmpty() ? szerokosc_ : std::max(szerokosc_, tekst));
    }
    int szerokosc_;
    bool skracany_;
};

} // namespace

THakiOknaGlownego& TFMain::DomyslneHaki()
{
    static THakiOknaGlownego haki;
    return haki;
}

TFMain::TFMain(QWidget* parent)
    : QMainWindow(parent), haki_(DomyslneHaki()), mdi_(new QMdiArea(this)), kontekst_(*this)
{
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(TytulProgramu);
    KrotkiFormatDaty = NormalizujFormatDaty(QLocale::system().dateFormat(QLocale::ShortFormat));
    mdi_->setObjectName(QStringLiteral("ObszarMdi"));
    setCentralWidget(mdi_);
    mdi_->viewport()->installEventFilter(this);
    TFBrowser::ObszarOkien = mdi_;
    if (!WlascicielOkienList)
        WlascicielOkienList = this;
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    backMenu_ = new QMenu(this);
    backMenu_->setObjectName(QStringLiteral("BackMenu"));
    forwardMenu_ = new QMenu(this);
    forwardMenu_->setObjectName(QStringLiteral("ForwardMenu"));
    tapeta_ = ObrazTapety();
    logo_ = ObrazLogo();
    ZbudujPaskiStatusu();
    ZbudujMenuMiesiaca();
    if (!FMain)
        FMain = this;
    // The window in FMain answers; without one the program is at program level.
    UslugiOknaGlownego.RodzajKontekstu.wypelnij(QStringLiteral("shell_ui"), [] {
        return FMain ? FMain->RodzajKontekstu() : KontekstProgramu;
    });
    haki_.ZbudujMenu(*this);
    OdswiezHistorie();
    resize(1024, 700);
}

TFMain::~TFMain()
{
    haki_.PrzedZniszczeniem(*this);
    if (TFBrowser::ObszarOkien == mdi_)
        TFBrowser::ObszarOkien = nullptr;
    if (WlascicielOkienList == this)
        WlascicielOkienList = nullptr;
    if (FMain == this)
        FMain = nullptr;
}

void TFMain::InstalujHaki(const THakiOknaGlownego& haki)
{
    const bool budujMenu = haki_.ZbudujMenu.pusta() && !haki.ZbudujMenu.pusta();
    haki_ = haki;
    if (budujMenu) {
        haki_.ZbudujMenu(*this);
        OdswiezHistorie();
    }
}

void TFMain::ZbudujPaskiStatusu()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    for (int i = 0; i < 7; ++i) {
        const bool skracany = i >= 4;
        auto* p = new TPanelStatusu(SzerokosciPaneli[i], skracany, this);
        p->setObjectName(QStringLiteral("PanelStatusu%1").arg(i));
        p->setVisible(SzerokosciPaneli[i] > 0);
        statusBar()->addWidget(p, skracany ? 1 : 0);
        panele_.append(p);
    }
    static_cast<TPanelStatusu*>(panele_[0])->UstawTekst(QStringLiteral("Aktualny miesiąc "));
    panele_[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->setToolTip(QStringLiteral("Zmiana miesiąca - Shift F8"));
    statusBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(statusBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (menuPaskaStatusu_)
            menuMiesiaca_->popup(statusBar()->mapToGlobal(p));
    });
}

QLabel* TFMain::PanelStatusu(int i) const
{
    return i >= 0 && i < panele_.size() ? panele_.at(i) : nullptr;
}

QStringList TFMain::TekstyPaneliStatusu() const
{
    QStringList t;
    for (QLabel* p : panele_)
        t.append(p->text());
    return t;
}

void TFMain::ZbudujMenuMiesiaca()
{
    menuMiesiaca_ = new QMenu(this);
    menuMiesiaca_->setObjectName(QStringLiteral("mAktualnyMiesiac"));
    menuMiesiecy_ = menuMiesiaca_->addMenu(QStringLiteral("Miesiące"));
    menuMiesiecy_->setObjectName(QStringLiteral("mMiesiace"));
    auto* grupa = new QActionGroup(menuMiesiecy_);
    for (int m = 1; m <= 12; ++m) {
        const QString nazwa = QString::fromLatin1(NazwyMiesiecy[m - 1]);
        QAction* a = menuMiesiecy_->addAction(QString::fromUtf8(PodpisyMiesiecy[m - 1]));
        a->setObjectName(QStringLiteral("m") + nazwa);
        a->setCheckable(true);
        a->setData(m);
        grupa->addAction(a);
        connect(a, &QAction::triggered, this, [this, m] { WybierzMiesiac(m); });
    }
    menuLat_ = menuMiesiaca_->addMenu(QStringLiteral("Lata"));
    menuLat_->setObjectName(QStringLiteral("mLata"));
    menuLat_->setToolTipsVisible(true);
    menuLat_->setToolTip(QStringLiteral(
        "Uwaga: dowolny rok spoza listy można ustawić w danych udziałowca lub firmy na zakładce USTAWIENIA !"));
    auto* lata = new QActionGroup(menuLat_);
    for (int r = 2000; r <= 2014; ++r) {
        QAction* a = menuLat_->addAction(QString::number(r));
        a->setObjectName(QStringLiteral("mRok%1").arg(r));
        a->setCheckable(true);
        a->setData(r);
        // 2000-2011 are radio items of the group; the later ones plain checks.
        if (r <= 2011)
            lata->addAction(a);
        connect(a, &QAction::triggered, this, [this, r] { WybierzRok(r); });
    }
}

QAction* TFMain::Pozycja(const QString& nazwa) const
{
    if (auto* m = findChild<QMenu*>(nazwa))
        return m->menuAction();
    return findChild<QAction*>(nazwa);
}

// ---- the context ----

bool TFMain::ZmienKontekst(int rodzaj, int id, bool zHistoria)
{
    haki_.PrzedZmianaKontekstu.wywolajLubPomin(*this);
    return kontekst_.ZmienKontekst(rodzaj, id, zHistoria);
}

void TFMain::UstawMenuKontekstu(bool program, bool firma, bool udzialowiec)
{
    kontekst_.UstawMenuKontekstu(program, firma, udzialowiec);
}

int TFMain::WybierzZListy(int kontekst, int biezacy)
{
    // The firms' (3) and the owners' (1) list windows, once their subsystems
    // register them; until then the plain picker.
    const int typ = kontekst == KontekstFirmy ? 3 : 1;
    if (ObjectTypeRegistry::instance().listWindow(typ))
        return SelectFromBrowser(typ, QString::number(biezacy), nullptr, false, 0, nullptr).toInt();
    TFWyborKontekstu okno(kontekst, biezacy, this);
    return okno.exec() == QDialog::Accepted ? okno.WybranyId() : 0;
}

void TFMain::WybierzFirme()
{
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Kontekst"));
    const int id = WybierzZListy(KontekstFirmy, AktualnaFirma.Id);
    WyborAnulowany = id == 0;
    if (id != 0)
        ZmienKontekst(KontekstFirmy, id, true);
}

void TFMain::WybierzUdzialowca()
{
    const int id = WybierzZListy(KontekstUdzialowca, AktualnyUdzialowiec.Id);
    WyborAnulowany = id == 0;
    if (id != 0)
        ZmienKontekst(KontekstUdzialowca, id, true);
}

void TFMain::ZamknijOknaPodrzedne()
{
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        // The document search list switches the context itself to show a find.
        if (w->widget() && TFBrowser::PobierzTypObiektu(w->widget()) == 138)
            continue;
        w->close();
    }
}

void TFMain::UstawWidocznosc(const QString& nazwa, bool widoczna)
{
    if (QAction* a = Pozycja(nazwa))
        a->setVisible(widoczna);
}

void TFMain::UstawDostepnosc(const QString& nazwa, bool dostepna)
{
    if (QAction* a = Pozycja(nazwa))
        a->setEnabled(dostepna);
}

void TFMain::UstawOpis(const QString& nazwa, const QString& opis)
{
    if (QAction* a = Pozycja(nazwa))
        a->setText(opis);
}

void TFMain::UstawPodpowiedz(const QString& nazwa, const QString& podpowiedz)
{
    if (QAction* a = Pozycja(nazwa)) {
        a->setStatusTip(podpowiedz);
        a->setToolTip(podpowiedz);
    }
}

void TFMain::UstawIndeksObrazka(const QString& nazwa, int indeks)
{
    if (QAction* a = Pozycja(nazwa))
        a->setProperty("indeksObrazka", indeks);
}

void TFMain::UstawDomyslna(const QString& nazwa)
{
    for (QAction* a : menuBar()->actions()) {
        const bool domyslna = a == Pozycja(nazwa);
        QFont f = a->font();
        f.setBold(domyslna);
        a->setFont(f);
        a->setProperty("domyslna", domyslna);
    }
}

void TFMain::UstawPanel(int panel, const QString& tekst)
{
    if (QLabel* p = PanelStatusu(panel))
        static_cast<TPanelStatusu*>(p)->UstawTekst(tekst);
}

QString TFMain::TekstPanelu(int panel) const
{
    const QLabel* p = PanelStatusu(panel);
    return p ? p->text() : QString();
}

void TFMain::UstawSzerokoscPanelu(int panel, int szerokosc)
{
    if (QLabel* p = PanelStatusu(panel)) {
        static_cast<TPanelStatusu*>(p)->UstawSzerokosc(szerokosc);
        p->setVisible(szerokosc > 0);
    }
}

void TFMain::UstawMenuPaskaStatusu(bool menuMiesiaca)
{
    menuPaskaStatusu_ = menuMiesiaca;
}

void TFMain::UstawZnacznikPaska(const QString& pasek, bool ustawiony)
{
    QToolBar* t = findChild<QToolBar*>(pasek);
    if (!t)
        return;
    const int tag = t->property("Tag").toInt();
    t->setProperty("Tag", ustawiony ? (tag | 1) : (tag & ~1));
}

void TFMain::ZaznaczMiesiacIRok()
{
    ZaznaczMiesiacIRok(OkresRoboczy.Miesiac, OkresRoboczy.Rok);
}

void TFMain::ZaznaczMiesiacIRok(int miesiac, int rok)
{
    const QList<QAction*> m = menuMiesiecy_->actions();
    if (miesiac >= 1 && miesiac <= m.size())
        m.at(miesiac - 1)->setChecked(true);
    for (QAction* a : menuLat_->actions())
        if (a->data().toInt() == rok)
            a->setChecked(true);
}

void TFMain::ZaznaczPozycjeMenu(const QString& podmenu, int wartosc)
{
    QMenu* menu = podmenu == QLatin1String("mMiesiace") ? menuMiesiecy_
        : podmenu == QLatin1String("mLata")              ? menuLat_
                                                         : findChild<QMenu*>(podmenu);
    if (!menu)
        return;
    for (QAction* a : menu->actions()) {
        // An exclusive group never lets its checked item go by itself.
        QActionGroup* g = a->actionGroup();
        const bool wylaczna = g && g->isExclusive();
        if (wylaczna)
            g->setExclusive(false);
        a->setChecked(a->data().toInt() == wartosc);
        if (wylaczna)
            g->setExclusive(true);
    }
}


void TFMain::ZbudujMenuInnychDzialalnosci()
{
    haki_.ZbudujMenuInnychDzialalnosci(*this);
}

void TFMain::ZbudujMenuUdzialowcowFirmy()
{
    haki_.ZbudujMenuUdzialowcowFirmy(*this);
}

void TFMain::UstawWidocznoscPrzycisku(const QString& przycisk)
{
    haki_.UstawWidocznoscPrzycisku.wywolajLubPomin(*this, przycisk);
}

void TFMain::UstawWidocznoscPrzyciskowFirmy()
{
    haki_.UstawWidocznoscPrzyciskowFirmy.wywolajLubPomin(*this);
}

void TFMain::PoZmianieKontekstu()
{
    haki_.PoZmianieKontekstu(*this);
}

bool TFMain::EdytujRekord(int typ, int id)
{
    if (!dm_)
        return false;
    return EditRecord(*dm_, typ, nullptr, &dm_->EditCommand, true, QString::number(id), true);
}

void TFMain::DodajRemanentPoczatkowy(const QDate& data)
{
    if (!dm_)
        return;
    TListaParametrow::Dodaj(QStringLiteral("DataRemanentuNowego"), data);
    AddRecordSimple(*dm_, 9, nullptr, &dm_->EditCommand, true, 0, true);
}

// ---- history ----

void TFMain::WyczyscHistorie()
{
    kontekst_.WyczyscHistorie();
}

void TFMain::DodajDoHistorii(int rodzaj, int id, const QString& nazwa)
{
    kontekst_.DodajDoHistorii(rodzaj, id, nazwa);
}

void TFMain::PrzejdzWHistorii(int n)
{
    haki_.PrzedZmianaKontekstu.wywolajLubPomin(*this);
    kontekst_.PrzejdzWHistorii(n);
}

void TFMain::OdswiezHistorie()
{
    const THistoriaNawigacji& h = kontekst_.Historia();
    const auto ustaw = [this](const char* nazwa, bool wlaczony, const QString& podpowiedz) {
        const QString n = QString::fromLatin1(nazwa);
        if (QAction* a = findChild<QAction*>(n)) {
            a->setEnabled(wlaczony);
            if (!podpowiedz.isNull())
                a->setToolTip(podpowiedz);
        } else if (auto* b = findChild<QToolButton*>(n)) {
            b->setEnabled(wlaczony);
            if (!podpowiedz.isNull())
                b->setToolTip(podpowiedz);
        }
    };
    const bool doPrzodu = h.MoznaDoPrzodu();
    const QString nastepny = doPrzodu ? h.Opisy().at(h.Pozycja() + 1) : QString();
    for (const char* n : {"mDoPrzodu1", "mDoPrzodu2", "mDoPrzodu3"})
        ustaw(n, doPrzodu, {});
    ustaw("BForward", doPrzodu, nastepny);
    const bool wstecz = h.MoznaWstecz();
    const QString poprzedni = wstecz ? h.Opisy().at(h.Pozycja() - 1) : QString();
    for (const char* n : {"mWstecz", "mDoTylu2"})
        ustaw(n, wstecz, {});
    ustaw("BBack", wstecz, poprzedni);

    backMenu_->clear();
    const QStringList w = h.ListaWstecz();
    for (int k = 0; k < w.size(); ++k) {
        QAction* a = backMenu_->addAction(w.at(k));
        a->setProperty("idPolecenia", THistoriaNawigacji::PierwszeIdPolecenia + h.Pozycja() - 1 - k);
        connect(a, &QAction::triggered, this, [this, k] { CofnijWHistorii(k + 1); });
    }
    forwardMenu_->clear();
    const QStringList p = h.ListaDoPrzodu();
    for (int k = 0; k < p.size(); ++k) {
        QAction* a = forwardMenu_->addAction(p.at(k));
        a->setProperty("idPolecenia", THistoriaNawigacji::PierwszeIdPolecenia + h.Pozycja() + 1 + k);
        connect(a, &QAction::triggered, this, [this, k] { PrzejdzWHistorii(k + 1); });
    }
    haki_.PoOdswiezeniuHistorii(*this);
}

// ---- working month ----

void TFMain::PrzesunMiesiac()
{
    const int rodzaj = kontekst_.Rodzaj();
    if (rodzaj != KontekstFirmy && rodzaj != KontekstUdzialowca)
        return;
    TFSzybkiMiesiac okno(this);
    okno.Ramka().Ustaw(OkresRoboczy.Rok, OkresRoboczy.Miesiac);
    okno.OdswiezEtykiety();
    if (okno.exec() != QDialog::Accepted)
        return;
    const TMiesiacRok& r = okno.Ramka();
    kontekst_.PoWyborzeSzybkimMiesiacem(r.Rok(), r.Miesiac(), r.ZmianaRoku());
}

void TFMain::PokazMenuMiesiaca()
{
    const int rodzaj = kontekst_.Rodzaj();
    if (rodzaj != KontekstFirmy && rodzaj != KontekstUdzialowca)
        return;
    menuMiesiaca_->popup(QPoint(geometry().left() + 10, mapToGlobal(statusBar()->geometry().topLeft()).y()));
}

void TFMain::WybierzMiesiac(int miesiac)
{
    kontekst_.WybierzMiesiac(miesiac);
}

void TFMain::WybierzRok(int rok)
{
    TWaitCursor k;
    kontekst_.WybierzRok(rok);
}

void TFMain::UstawMiesiacAktualny(int rok, int miesiac)
{
    kontekst_.UstawMiesiacAktualny(rok, miesiac);
}

QList<TFBrowser*> TFMain::OknaList() const
{
    QList<TFBrowser*> l;
    for (QMdiSubWindow* w : mdi_->subWindowList())
        if (auto* b = qobject_cast<TFBrowser*>(w->widget()))
            l.append(b);
    return l;
}

void TFMain::OdswiezOknaListPoZmianieMiesiaca()
{
    for (TFBrowser* b : OknaList())
        b->PoZmianieMiesiaca();
}

// ---- background and closing ----

void TFMain::OdswiezTlo()
{
    if (!kontekst_.Trwa())
        mdi_->viewport()->update();
}

namespace {
const QString KluczGeometrii = QStringLiteral("OknoGlowne/Geometria");
}

void TFMain::PokazPrzyStarcie()
{
    // Where it was when last closed; the first time, the whole screen.
    const QByteArray geometria = QSettings().value(KluczGeometrii).toByteArray();
    if (geometria.isEmpty() || !restoreGeometry(geometria))
        showMaximized();
    else
        show();
}

void TFMain::closeEvent(QCloseEvent* e)
{
    if (!WymuszoneZamkniecie && !haki_.ZapytanieOZamkniecie.wywolajLub(true, *this)) {
        e->ignore();
        return;
    }
    if (isVisible())
        QSettings().setValue(KluczGeometrii, saveGeometry());
    Zamykanie = true;
    haki_.PrzyZamknieciu.wywolajLubPomin(*this);
    e->accept();
}

bool TFMain::eventFilter(QObject* o, QEvent* e)
{
    if (o == mdi_->viewport() && e->type() == QEvent::Paint && OpcjeProgramu.PokazTapete != 0) {
        MalujTlo();
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void TFMain::MalujTlo()
{
    QWidget* v = mdi_->viewport();
    QPainter p(v);
    // The MDI area already leaves out the menu, the toolbars, the window
    // list and the status bar: the wallpaper fills what is left.
    const QRect obszar = v->rect();
    p.drawImage(obszar, tapeta_);
    p.drawImage(QPoint(obszar.width() - logo_.width() - 20, obszar.bottom() + 1 - logo_.height() - 20), logo_);
}

} // namespace qx
