// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/ui/o_programie.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/ui/application_exception.h"
#include "reports/help.h"
#include "shell/info/program_release.h"
#include "shell/info/ui/panel_informacyjny.h"
#include "core/ui/url_opener.h"
#include "shell/info/web_links.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx {

namespace {

const QColor kNiebieski(0, 0, 255);
const QColor kCzerwony(255, 0, 0);

// The label turns blue again when the handler ends, also on an error.
struct PrzywrocKolor {
    EtykietaOdnosnika* label;
    ~PrzywrocKolor() { label->UstawKolor(kNiebieski); }
};

QLabel* akapit(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* naglowek(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(10);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: rgb(44, 82, 152);"));
    return label;
}

// A line of texts and links side by side.
QWidget* linia(QWidget* parent, const QList<QWidget*>& parts)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* w : parts) {
        w->setParent(row);
        layout->addWidget(w);
    }
    layout->addStretch();
    return row;
}

} // namespace

EtykietaOdnosnika::EtykietaOdnosnika(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    UstawKolor(kNiebieski);
}

void EtykietaOdnosnika::UstawKolor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
    repaint();
}

void EtykietaOdnosnika::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) {
        try {
            OnClick(this);
        } catch (const std::exception& e) {
            ApplicationException(e);
        }
    }
    QLabel::mouseReleaseEvent(event);
}

EtykietaOdnosnika* TFAbout::odnosnik(const QString& name, const QString& text, QWidget* parent,
                                     void (TFAbout::*handler)(EtykietaOdnosnika*))
{
    auto* label = new EtykietaOdnosnika(text, parent);
    label->setObjectName(name);
    label->OnClick = [this, handler](EtykietaOdnosnika* l) { (this->*handler)(l); };
    links_ << label;
    return label;
}

EtykietaOdnosnika* TFAbout::Odnosnik(const QString& name) const
{
    for (EtykietaOdnosnika* l : links_)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

TFAbout::TFAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(QStringLiteral("QX-PeLtO - Informacje"));
    setFixedSize(554, 445);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* image1 = new QLabel(NazwaProgramu, this);
    image1->setFixedHeight(58);
    image1->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    image1->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(44, 82, 152), "
        "stop:1 white); color: white; font-size: 16pt; font-weight: bold; padding-left: 12px;"));
    layout->addWidget(image1);
    lName_ = new QLabel(this);
    QFont bold = lName_->font();
    bold.setBold(true);
    lName_->setFont(bold);
    layout->addWidget(lName_);
    lParametry_ = new QLabel(this);
    // A server or a folder of some length goes onto a line of its own
    // rather than past the window's edge.
    lParametry_->setWordWrap(true);
    layout->addWidget(lParametry_);

    pages_ = new QTabWidget(this);
    layout->addWidget(pages_, 1);

    // "&Informacje"
    auto* info = new QWidget;
    auto* infoLayout = new QVBoxLayout(info);
    auto* lProgram = akapit(QString(), info);
    lProgram->setObjectName(QStringLiteral("LProgram"));
    lProgram->setText(QStringLiteral(
        "Program służy do prowadzenia podatkowej księgi przychodów i rozchodów oraz ewidencji "
        "przychodów ryczałtowych, wyliczania i drukowania deklaracji podatkowych, rozliczania "
        "samochodów prywatnych używanych w firmie, wystawiania dokumentów księgowych oraz "
        "rozliczeń z ZUS."));
    infoLayout->addWidget(lProgram);
    auto* lTechnologia = akapit(
        QStringLiteral("Program zbudowano w architekturze klient-serwer: dane przechowuje baza "
                       "danych SQLite na stanowisku lub serwer PostgreSQL w biurze."),
        info);
    lTechnologia->setObjectName(QStringLiteral("LTechnologia"));
    infoLayout->addWidget(lTechnologia);
    const QString family = AdresZUstawien(AdresRodzinyProgramow);
    infoLayout->addWidget(akapit(QStringLiteral("Szczegółowe informacje dotyczące produktu jak i "
                                                "całej oferty znajdują się na stronie "),
                                 info));
    infoLayout->addWidget(odnosnik(QStringLiteral("LOrtus"), family, info, &TFAbout::BOrtusWWWCick));
    infoLayout->addWidget(linia(info, {new QLabel(QStringLiteral("Zapoznaj się ze zmianami w tej wersji ")),
                                       odnosnik(QStringLiteral("MCzytaj"), QStringLiteral("programu."),
                                                nullptr, &TFAbout::BOrtusWWWCick)}));
    infoLayout->addWidget(new QLabel(QStringLiteral("Odwiedź stronę internetową zawierającą informacje "), info));
    infoLayout->addWidget(linia(info, {new QLabel(QStringLiteral("o aktualnych ")),
                                       odnosnik(QStringLiteral("MWersje"), QStringLiteral("wersjach."),
                                                nullptr, &TFAbout::BOrtusWWWCick)}));
    infoLayout->addWidget(linia(info, {new QLabel(QStringLiteral("Sprawdź ")),
                                       odnosnik(QStringLiteral("MWarianty"),
                                                QStringLiteral("różnice między wariantami."), nullptr,
                                                &TFAbout::BOrtusWWWCick)}));
    infoLayout->addWidget(linia(info, {new QLabel(QStringLiteral("Zapoznaj się z ")),
                                       odnosnik(QStringLiteral("MZasadyAktualizacji"),
                                                QStringLiteral("zasadami aktualizacji."), nullptr,
                                                &TFAbout::BOrtusWWWCick)}));
    infoLayout->addWidget(linia(info, {new QLabel(QStringLiteral("Zapoznaj się z ")),
                                       odnosnik(QStringLiteral("MPorady"),
                                                QStringLiteral("poradami menadżera"), nullptr,
                                                &TFAbout::BOrtusWWWCick)}));
    infoLayout->addStretch();
    pages_->addTab(info, QStringLiteral("&Informacje"));

    // "&Kontakt"
    auto* contact = new QWidget;
    auto* c = new QVBoxLayout(contact);
    c->addWidget(naglowek(QStringLiteral("Adres"), contact));
    c->addWidget(akapit(TekstZUstawien(KontaktNazwa), contact));
    if (const QString address = TekstZUstawien(KontaktAdres); !address.isEmpty())
        c->addWidget(akapit(address, contact));
    c->addWidget(naglowek(QStringLiteral("Pracujemy"), contact));
    c->addWidget(new QLabel(QStringLiteral("poniedziałek - piątek"), contact));
    c->addWidget(new QLabel(QStringLiteral("godz. 8 - 16"), contact));
    c->addWidget(naglowek(QStringLiteral("Dział Sprzedaży"), contact));
    c->addWidget(new QLabel(QStringLiteral("tel./fax: ") + TekstZUstawien(KontaktTelefonSprzedazy), contact));
    c->addWidget(linia(contact, {new QLabel(QStringLiteral("e-mail:")),
                                 odnosnik(QStringLiteral("EMSprzedaz"),
                                          TekstZUstawien(KontaktEmailSprzedazy), nullptr,
                                          &TFAbout::MailToClick)}));
    c->addWidget(naglowek(QStringLiteral("Dział Serwisu i Hot line"), contact));
    c->addWidget(new QLabel(QStringLiteral("tel.:  ") + TekstZUstawien(KontaktTelefonSerwisu), contact));
    c->addWidget(linia(contact, {new QLabel(QStringLiteral("e-mail:")),
                                 odnosnik(QStringLiteral("Label7"), TekstZUstawien(KontaktEmailSerwisu),
                                          nullptr, &TFAbout::MailToClick)}));
    c->addWidget(odnosnik(QStringLiteral("MOrtus"), family, contact, &TFAbout::BOrtusWWWCick));
    c->addStretch();
    pages_->addTab(contact, QStringLiteral("&Kontakt"));

    // "Signform"
    auto* scroll = new QScrollArea;
    auto* offer = new QWidget;
    offer->setStyleSheet(QStringLiteral("background: white;"));
    auto* o = new QVBoxLayout(offer);
    o->addWidget(naglowek(QStringLiteral("Oferta Signform"), offer));
    o->addWidget(akapit(QStringLiteral("Serwis Signform udostępnia wzory dokumentów, umów i "
                                       "formularzy przydatnych w prowadzeniu firmy i biura "
                                       "rachunkowego."),
                        offer));
    const std::pair<const char*, const char*> offers[] = {
        {"Subskrypcja serwisu ", "MSerwis"}, {"Pakiety tematyczne ", "MTematy"},
        {"Dokumenty na zamówienie ", "MZamowienia"}, {"Pakiety pobrań ", "MPobrania"},
        {"Pojedyncze formularze ", "MFormularze"}};
    const QString paragraphs[] = {
        QStringLiteral("Dostęp do wszystkich wzorów serwisu przez wybrany okres."),
        QStringLiteral("Zestawy wzorów dokumentów z wybranej dziedziny."),
        QStringLiteral("Dokumenty przygotowane według potrzeb zamawiającego."),
        QStringLiteral("Określona liczba pobrań dowolnych wzorów."),
        QStringLiteral("Zakup jednego wybranego formularza."),
    };
    for (int i = 0; i < 5; ++i) {
        auto* h = new QLabel(QString::fromUtf8(offers[i].first), offer);
        QFont f = h->font();
        f.setBold(true);
        f.setUnderline(true);
        h->setFont(f);
        o->addWidget(h);
        o->addWidget(akapit(paragraphs[i], offer));
        o->addWidget(odnosnik(QString::fromLatin1(offers[i].second), QStringLiteral("więcej..."),
                              offer, &TFAbout::MSerwisClick));
    }
    o->addStretch();
    scroll->setWidget(offer);
    scroll->setWidgetResizable(true);
    pages_->addTab(scroll, QStringLiteral("Signform"));
    pages_->setCurrentIndex(0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    bOk_ = new QPushButton(QStringLiteral("OK"), this);
    bOk_->setDefault(true);
    connect(bOk_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(bOk_);
    layout->addLayout(buttons);
    bOk_->setFocus();
    FormShow();
    // As tall as its wrapped paragraphs need at its width.
    int wysokosc = qMax(height(), layout->totalMinimumSize().height());
    if (layout->hasHeightForWidth())
        wysokosc = qMax(wysokosc, layout->totalHeightForWidth(width()));
    setFixedHeight(wysokosc);
}

void TFAbout::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFAbout::FormShow()
{
    const QString connection = DataM ? LiniaPolaczenia(DataM->ServerName, DataM->DatabaseName)
                                     : QString();
    lParametry_->setText(connection);
    lParametry_->setVisible(!connection.isEmpty());
    lName_->setText(LiniaProgramu(PobierzWydanieProgramu()));
}

void TFAbout::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Esc does not close the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFAbout::BOrtusWWWCick(EtykietaOdnosnika* label)
{
    TWaitCursor wait;
    if (label->objectName() == QLatin1String("MCzytaj")) {
        ShowHelp(QStringLiteral("html/02.2a%20Co%20nowego%20w%20programie.htm"));
        return;
    }
    const QString address = AdresOdnosnikaOProgramie(label->objectName());
    label->UstawKolor(kCzerwony);
    PrzywrocKolor restore{label};
    UtworzPulpitInformacyjny()->OtworzStrone(address, false);
}

void TFAbout::MailToClick(EtykietaOdnosnika* label)
{
    TWaitCursor wait;
    label->UstawKolor(kCzerwony);
    PrzywrocKolor restore{label};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(label->text());
    OtworzAdresZewnetrzny(url);
}

void TFAbout::MSerwisClick(EtykietaOdnosnika* label)
{
    TWaitCursor wait;
    const QString address = AdresOdnosnikaOProgramie(label->objectName());
    label->UstawKolor(kCzerwony);
    PrzywrocKolor restore{label};
    OtworzAdresZewnetrzny(QUrl(address));
}

void PokazONas(QWidget* owner)
{
    auto* window = new TFAbout(owner);
    window->exec();
}

} // namespace qx
