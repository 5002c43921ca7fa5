// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/ui/panel_informacyjny.h"
#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "core/ui/application_exception.h"
#include "reports/temp_files.h"
#include "shell/info/desktop_links.h"
#include "core/ui/url_opener.h"
#include "shell/info/web_links.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

TFPanelInformacyjny* FPanelInformacyjny = nullptr;

namespace {

QPointer<QMdiArea>& obszar()
{
    static QPointer<QMdiArea> area;
    return area;
}

QMdiSubWindow* podokno(const QWidget* w)
{
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

bool lokalny(const QUrl& url)
{
    return url.isLocalFile() || url.scheme().isEmpty();
}

QUrl adresJakoUrl(const QString& address)
{
    const QUrl url(address);
    if (url.scheme().isEmpty())
        return QUrl::fromLocalFile(address);
    return url;
}

// Exceptions never leave a slot: they are shown as the application shows them.
template <class F>
void bezpiecznie(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
}

QToolButton* przyciskPaska(QWidget* parent, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

} // namespace

TFPanelInformacyjny::TFPanelInformacyjny(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FPanelInformacyjny"));
    setWindowTitle(QStringLiteral("Pulpit informacyjny"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFixedWidth(289);
    panel1_->setAutoFillBackground(true);
    panel1_->setStyleSheet(QStringLiteral("#Panel1 { background: white; }"));
    auto* column = new QVBoxLayout(panel1_);
    label1_ = new QLabel(QStringLiteral("Pulpit informacyjny"), panel1_);
    QFont bold = label1_->font();
    bold.setBold(true);
    label1_->setFont(bold);
    column->addWidget(label1_);
    for (const PrzyciskPulpitu& p : PrzyciskiPulpitu()) {
        auto* b = new QToolButton(panel1_);
        b->setObjectName(p.nazwa);
        b->setAutoRaise(true);
        b->setText(p.napis);
        b->setToolTip(p.podpowiedz);
        b->setFixedSize(260, 35);
        b->setProperty("kod", p.kod);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QToolButton::clicked, this, [this, b] { bezpiecznie([&] { BitBtn1Click(b); }); });
        b->installEventFilter(this);
        column->addWidget(b);
        if (p.strona == StronaPulpitu::Zamknij)
            speedButton7_ = b;
        linkButtons_ << b;
    }
    column->addStretch();
    outer->addWidget(panel1_);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    panel3_ = new QFrame(this);
    panel3_->setObjectName(QStringLiteral("Panel3"));
    panel3_->setFixedHeight(33);
    panel3_->setAutoFillBackground(true);
    panel3_->setStyleSheet(QStringLiteral("#Panel3 { background: white; }"));
    auto* bar = new QHBoxLayout(panel3_);
    bar->setContentsMargins(4, 0, 4, 0);
    speedButton8_ = przyciskPaska(panel3_, QStringLiteral("<<"), QString());
    speedButton8_->setFont(bold);
    speedButton14_ = przyciskPaska(panel3_, QStringLiteral("⇤"),
                                   QStringLiteral("Ukrywaj odnośniki po wybraniu strony"));
    speedButton14_->setCheckable(true);
    speedButton4_ = przyciskPaska(panel3_, QStringLiteral("◀"),
                                  QStringLiteral("Cofnij do poprzedniej strony <Ctrl + strzałka w lewo>."));
    speedButton5_ = przyciskPaska(panel3_, QStringLiteral("▶"),
                                  QStringLiteral("Idź do następnej strony <Ctrl + Strzałka w prawo>."));
    speedButton6_ = przyciskPaska(panel3_, QStringLiteral("⟳"), QStringLiteral("Odśwież stronę <F5>."));
    checkBox1_ = new QCheckBox(QStringLiteral("Uruchom pulpit informacyjny na starcie"), panel3_);
    for (QWidget* w : {static_cast<QWidget*>(speedButton8_), static_cast<QWidget*>(speedButton14_),
                       static_cast<QWidget*>(speedButton4_), static_cast<QWidget*>(speedButton5_),
                       static_cast<QWidget*>(speedButton6_)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(checkBox1_);
    right->addWidget(panel3_);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("CppWebBrowser1"));
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    right->addWidget(browser_, 1);
    outer->addLayout(right, 1);

    connect(speedButton8_, &QToolButton::clicked, this, [this] { PrzelaczKolumne(); });
    connect(speedButton4_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(speedButton5_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(speedButton6_, &QToolButton::clicked, browser_, &QTextBrowser::reload);
    connect(browser_, &QTextBrowser::highlighted, this,
            [this](const QUrl& url) { OstatniStatus = url.toString(); });
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { bezpiecznie([&] { linkWPrzegladarce(url); }); });

    filtrujWszystkie(this);
    FPanelInformacyjny = this;

    // Creation: the news link, then the user's choice of the start-up opening.
    QToolButton* news = PrzyciskOKodzie(QStringLiteral("akt"));
    WyroznijPrzycisk(news, Wyroznienie::Pogrubienie);
    StronaAktualnosci = true;
    // The news page is not handed to the browser by itself: a desktop that
    // opens after login, or before the link a caller asked for, would start
    // the browser unasked (or twice). The pane offers the page instead.
    ostatniAdres_ = AdresPrzyciskuPulpitu(PrzyciskiPulpitu().first());
    otwartaWPrzegladarce_ = false;
    Button1Click();
    const bool off = DataM && DataM->SessionDatabase() && CzyPulpitWylaczonyNaStarcie(*DataM);
    connect(checkBox1_, &QCheckBox::toggled, this,
            [this](bool checked) { bezpiecznie([&] { checkBox1Click(checked); }); });
    // Checking the box stores the choice as the user's click would.
    if (!off)
        checkBox1_->setChecked(true);
    PrzyciskOKodzie(QStringLiteral("zbr"))->setText(QStringLiteral("Serwis dla biur rachunkowych"));
}

TFPanelInformacyjny::~TFPanelInformacyjny()
{
    if (FPanelInformacyjny == this)
        FPanelInformacyjny = nullptr;
}

void TFPanelInformacyjny::filtrujWszystkie(QWidget* root)
{
    root->installEventFilter(this);
    for (QWidget* w : root->findChildren<QWidget*>())
        w->installEventFilter(this);
}

QToolButton* TFPanelInformacyjny::PrzyciskOKodzie(const QString& code) const
{
    for (QToolButton* b : linkButtons_)
        if (!code.isEmpty() && b->property("kod").toString() == code)
            return b;
    return nullptr;
}

void TFPanelInformacyjny::OtworzStrone(const QString& address, bool post)
{
    Nawiguj(address, post);
}

void TFPanelInformacyjny::Nawiguj(const QString& address, bool post)
{
    ostatniAdres_ = address;
    const QUrl url = adresJakoUrl(address);
    if (!post && lokalny(url)) {
        if (QFileInfo(url.toLocalFile()).isFile())
            browser_->setSource(url);
        else
            Button1Click();
        return;
    }
    otworzZewnetrzny(url, post, address);
}

void TFPanelInformacyjny::otworzZewnetrzny(const QUrl& url, bool post, const QString& address)
{
    if (post) {
        const QString page = StronaWysylajacaFormularz(NavigatePost(address));
        QTemporaryFile file(FolderTymczasowy() + QStringLiteral("formularz-XXXXXX.html"));
        file.setAutoRemove(false);   // the browser reads it later; the folder goes with the run
        const QByteArray bytes = page.toUtf8();
        if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
            throw Exception(QStringLiteral("Nie mogę utworzyć pliku : ") + file.fileName());
        file.close();
        OtworzAdresZewnetrzny(QUrl::fromLocalFile(file.fileName()));
    } else {
        OtworzAdresZewnetrzny(url);
    }
    // The pane cannot show an outside page: the local page stands in.
    otwartaWPrzegladarce_ = true;
    Button1Click();
}

void TFPanelInformacyjny::Button1Click()
{
    const QString local = LokalnaStronaZastepcza(StronaAktualnosci);
    if (!local.isEmpty()) {
        browser_->setSource(QUrl::fromLocalFile(local));
        browser_->reload();
    } else {
        pokazZastepcza(ostatniAdres_);
    }
}

void TFPanelInformacyjny::pokazZastepcza(const QString& address)
{
    const QString lead = otwartaWPrzegladarce_
                             ? QStringLiteral("Strona została otwarta w przeglądarce internetowej:")
                             : QStringLiteral("Kliknij, aby otworzyć stronę w przeglądarce "
                                              "internetowej:");
    browser_->setHtml(QStringLiteral("<p>%1</p><p><a href=\"%2\">%3</a></p>")
                          .arg(lead, QUrl(address).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                               address.toHtmlEscaped()));
}

void TFPanelInformacyjny::linkWPrzegladarce(const QUrl& url)
{
    const QUrl target = url.isRelative() ? browser_->source().resolved(url) : url;
    if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isFile())
        browser_->setSource(target);
    else
        Nawiguj(target.toString(), false);
}

void TFPanelInformacyjny::BitBtn1Click(QToolButton* sender)
{
    if (!sender)
        return;
    StronaAktualnosci = sender == PrzyciskOKodzie(QStringLiteral("akt"));
    WyroznijPrzycisk(sender, Wyroznienie::Pogrubienie);
    if (sender == speedButton7_) {
        Zamknij();
        return;
    }
    const PrzyciskPulpitu* link = PrzyciskPulpituOKodzie(sender->property("kod").toString());
    if (link)
        OtworzStrone(AdresPrzyciskuPulpitu(*link));
    if (speedButton14_->isChecked() && panel1_->isVisibleTo(this))
        PrzelaczKolumne();
}

bool TFPanelInformacyjny::KliknijOdnosnik(const QString& code)
{
    QToolButton* b = PrzyciskOKodzie(code);
    if (!b)
        return false;
    BitBtn1Click(b);
    return true;
}

void TFPanelInformacyjny::WyroznijPrzycisk(QToolButton* button, Wyroznienie style)
{
    for (QToolButton* b : linkButtons_) {
        QFont f = b->font();
        if (style == Wyroznienie::Pogrubienie)
            f.setBold(b == button);
        else
            f.setUnderline(b == button);
        b->setFont(f);
    }
}

void TFPanelInformacyjny::PrzelaczKolumne()
{
    const bool show = !panel1_->isVisibleTo(this);
    panel1_->setVisible(show);
    speedButton8_->setText(show ? QStringLiteral("<<") : QStringLiteral(">>"));
}

void TFPanelInformacyjny::checkBox1Click(bool checked)
{
    if (DataM && DataM->SessionDatabase())
        ZapiszUruchamianiePulpitu(*DataM, checked);
}

void TFPanelInformacyjny::Zamknij()
{
    if (QMdiSubWindow* sub = podokno(this))
        sub->close();
    else
        close();
}

bool TFPanelInformacyjny::obsluzKlawisz(QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_F5:
        browser_->reload();
        return true;
    case Qt::Key_Left:
        if (mods == Qt::ControlModifier) {
            browser_->backward();
            return true;
        }
        return false;
    case Qt::Key_Right:
        if (mods == Qt::ControlModifier) {
            browser_->forward();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        Zamknij();
        return true;
    case Qt::Key_F4:
        if (mods == Qt::ControlModifier) {
            // The lone child window cannot be closed through the window
            // commands; beside others it closes as usual.
            const QMdiSubWindow* sub = podokno(this);
            if (sub && sub->mdiArea() && sub->mdiArea()->subWindowList().size() > 1)
                Zamknij();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TFPanelInformacyjny::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Keys of the desktop come before the pane's own handling.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool ours = key->key() == Qt::Key_F5 || key->key() == Qt::Key_Escape
                          || (mods == Qt::ControlModifier
                              && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right
                                  || key->key() == Qt::Key_F4));
        if (ours)
            event->accept();
        return false;
    }
    case QEvent::KeyPress:
        return obsluzKlawisz(static_cast<QKeyEvent*>(event));
    case QEvent::Enter:
        if (auto* b = qobject_cast<QToolButton*>(watched); b && linkButtons_.contains(b))
            WyroznijPrzycisk(b, Wyroznienie::Podkreslenie);
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TFPanelInformacyjny::closeEvent(QCloseEvent* event)
{
    PokazujPulpit = false;
    if (FPanelInformacyjny == this)
        FPanelInformacyjny = nullptr;
    event->accept();
}

void UstawObszarPulpitu(QMdiArea* area)
{
    obszar() = area;
}

TFPanelInformacyjny* UtworzPulpitInformacyjny()
{
    if (FPanelInformacyjny)
        return FPanelInformacyjny;
    if (QMdiArea* area = obszar()) {
        auto* panel = new TFPanelInformacyjny;
        QMdiSubWindow* sub = area->addSubWindow(panel, Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setSystemMenu(nullptr);
        sub->showMaximized();
        return panel;
    }
    auto* panel = new TFPanelInformacyjny;
    panel->showMaximized();
    return panel;
}

void PokazPulpitInformacyjny()
{
    if (!FPanelInformacyjny)
        UtworzPulpitInformacyjny();
}

void PokazPulpitPoZmianieKontekstu()
{
    if (!PokazujPulpit || FPanelInformacyjny)
        return;
    if (DataM && DataM->SessionDatabase() && CzyPulpitWylaczonyNaStarcie(*DataM))
        return;
    UtworzPulpitInformacyjny();
}

void OtworzOdnosnikPulpitu(const QString& code)
{
    UtworzPulpitInformacyjny()->KliknijOdnosnik(code);
}

void OtworzStroneLogowaniaSMS()
{
    UtworzPulpitInformacyjny()->OtworzStrone(AdresStronyLogowaniaSMS(), false);
}

void OtworzStroneRejestracjiSMS()
{
    UtworzPulpitInformacyjny()->OtworzStrone(AdresStronyRejestracjiSMS(), true);
}

} // namespace qx
