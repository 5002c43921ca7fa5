// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/formatka.h"
#include "core/data/scoped.h"
#include "framework/forms/button_row.h"
#include "framework/forms/info_panel.h"

#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "core/messages/messages.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "framework/forms/form_position.h"
#include "framework/forms/snapshot_name.h"
#include "framework/forms/window_helpers.h"
#include "framework/parameter_list.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

TPomocFormatek PomocFormatek;

TFFormatka::TFFormatka(QWidget* owner) : QDialog(owner), NumerFormatki(++LicznikFormatek)
{
    setObjectName(QStringLiteral("FFormatka"));
    setWindowTitle(QStringLiteral("FFormatka"));
    resize(435, 196);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    Belka = new QWidget(this);
    Belka->setObjectName(QStringLiteral("Belka"));
    Belka->setFixedHeight(21);
    LabelName = new QLabel(QStringLiteral("Nazwa"), Belka);
    LabelName->setObjectName(QStringLiteral("LabelName"));
    LabelName->move(4, 3);
    LName = new QLabel(Belka);
    LName->setObjectName(QStringLiteral("LName"));
    LName->move(50, 3);
    BPrzywolajFormatke = przycisk(QStringLiteral("Przywołaj po dodaniu"), 2);
    BPrzywolajFormatke->setObjectName(QStringLiteral("BPrzywolajFormatke"));
    BPrzywolajFormatke->setCheckable(true);
    BNastepnyRekord = przycisk(QStringLiteral("Następny rekord"), 4);
    BNastepnyRekord->setObjectName(QStringLiteral("BNastepnyRekord"));
    BPoprzedniRekord = przycisk(QStringLiteral("Poprzedni rekord"), 4);
    BPoprzedniRekord->setObjectName(QStringLiteral("BPoprzedniRekord"));
    BInfoButton = przycisk(QString(), 0);
    BInfoButton->setObjectName(QStringLiteral("BInfoButton"));
    BDokumentyPowiazane = przycisk(QStringLiteral("E-dokumenty"), 0);
    BDokumentyPowiazane->setObjectName(QStringLiteral("BDokumentyPowiazane"));
    sbPhoto = przycisk(QStringLiteral("Wykonaj fotografie formatki"), 6);
    sbPhoto->setObjectName(QStringLiteral("sbPhoto"));
    for (QToolButton* b : {BPrzywolajFormatke, BNastepnyRekord, BPoprzedniRekord, BInfoButton,
                           BDokumentyPowiazane, sbPhoto})
        b->hide();
    uklad->addWidget(Belka);

    Klient = new QWidget(this);
    Klient->setObjectName(QStringLiteral("Klient"));
    uklad->addWidget(Klient, 1);

    FrInfoPanel = new TFrInfoPanel(this);
    FrInfoPanel->hide();
    uklad->addWidget(FrInfoPanel);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(43);
    auto* dol = new QHBoxLayout(Panel1);
    lbIDFormatki = new QLabel(QString::number(NumerFormatki), Panel1);
    lbIDFormatki->setObjectName(QStringLiteral("lbIDFormatki"));
    lbIDFormatki->hide();
    lbObjectID = new QLabel(QStringLiteral("[0]"), Panel1);
    lbObjectID->setObjectName(QStringLiteral("lbObjectID"));
    BOK = new TQXButton(QStringLiteral("Zapisz"), Panel1);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->ModalResult = mrOk;
    UstawTag(BOK, 111);
    BAnuluj = new TQXButton(QStringLiteral("Anuluj"), Panel1);
    BAnuluj->setObjectName(QStringLiteral("BAnuluj"));
    BAnuluj->ModalResult = mrCancel;
    QXLZapisz = new TQXShortcutLabel(QStringLiteral("F10"), Qt::Key_F10, BOK, Panel1);
    QXLZapisz->setObjectName(QStringLiteral("QXLZapisz"));
    QXLAnuluj = new TQXShortcutLabel(QStringLiteral("Esc"), Qt::Key_Escape, BAnuluj, Panel1);
    QXLAnuluj->setObjectName(QStringLiteral("QXLAnuluj"));
    dol->addWidget(lbIDFormatki);
    dol->addWidget(lbObjectID);
    dol->addStretch(1);
    dol->addWidget(QXLZapisz);
    dol->addWidget(BOK);
    dol->addWidget(QXLAnuluj);
    dol->addWidget(BAnuluj);
    uklad->addWidget(Panel1);

    connect(BOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(BAnuluj, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BInfoButton, &QToolButton::clicked, this, [this] { BInfoButtonClick(); });
    connect(sbPhoto, &QToolButton::clicked, this, [this] {
        try {
            sbPhotoClick();
        } catch (const std::exception& e) {
            ApplicationException(e);
        }
    });
    tmInfo.setInterval(750);
    connect(&tmInfo, &QTimer::timeout, this, [this] { tmInfoTimer(); });
}

TFFormatka::~TFFormatka()
{
    filtrKlawiszy_.Wylacz();
    // A chain that goes on (OK with the repeat toggle down, next, previous)
    // keeps the parameters for the form that takes over this number.
    const int r = result();
    if (r == mrCancel || (r == mrOk && !BPrzywolajFormatke->isChecked()))
        TListaParametrow::UsunKontekst(NumerFormatki);
}

QToolButton* TFFormatka::przycisk(const QString& podpowiedz, int tag)
{
    auto* b = new QToolButton(Belka);
    b->setToolTip(podpowiedz);
    b->setAutoRaise(true);
    b->setFixedSize(19, 19);
    b->setFocusPolicy(Qt::NoFocus);
    UstawTag(b, tag);
    return b;
}

QToolButton* TFFormatka::DodajPrzyciskBelki(const QString& podpowiedz, int tag)
{
    QToolButton* b = przycisk(podpowiedz, tag);
    b->hide();
    return b;
}

QVariant TFFormatka::PobierzParametr(const QString& nazwa) const
{
    return TListaParametrow::Pobierz(nazwa, NumerFormatki);
}

void TFFormatka::UlozPrzyciskiBelki()
{
    if (BelkaUlozona)
        return;
    BelkaUlozona = true;
    PrzyciskiBelki.clear();
    for (QObject* o : Belka->children())
        if (auto* b = qobject_cast<QToolButton*>(o))
            PrzyciskiBelki.append(b);
    for (QToolButton* b : PrzyciskiBelki) {
        const bool widoczny = (Tag(b) >> Tryb) & 1;
        b->setVisible(widoczny && PrzyciskBelkiDozwolony(b));
    }
    int zajete = 0;
    const int szerokosc = Belka->width() > 0 ? Belka->width() : width();
    for (QToolButton* b : PrzyciskiBelki) {
        const bool uwaga = Tag(b) & 8;
        if (b->isHidden() && !uwaga)
            continue;
        b->move(szerokosc - zajete - b->width(), 1);
        zajete += b->width() + 1;
        if (uwaga) {
            PrzyciskiUwagi.append(b);
            tmInfo.start();
        }
    }
}

void TFFormatka::tmInfoTimer()
{
    for (QToolButton* b : PrzyciskiUwagi)
        b->setVisible(b->isHidden());
}

void TFFormatka::BInfoButtonClick()
{
    if (!FrInfoPanel->isHidden())
        return;
    FrInfoPanel->show();
    resize(width(), height() + FrInfoPanel->sizeHint().height());
}

void TFFormatka::ReadPosition()
{
    TPozycjaOkna biezaca;
    biezaca.Granice = geometry();
    const TPozycjaOkna p = CzytajPozycje(UserIni, objectName(), biezaca);
    setGeometry(p.Granice);
    switch (p.Stan) {
    case 1:
        setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        setWindowState(Qt::WindowNoState);
        break;
    }
}

void TFFormatka::SavePosition()
{
    TPozycjaOkna p;
    p.Granice = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    p.Stan = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    ZapiszPozycje(UserIni, objectName(), p);
}

void TFFormatka::dopasujDoEkranu()
{
    if (Dopasowana) {
        move(x(), PoprzedniTop);
        resize(width(), PoprzedniaWysokosc);
        Dopasowana = false;
    }
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect dostepny = ekran->availableGeometry();
    if (dostepny.height() < height()) {
        PoprzedniTop = y();
        PoprzedniaWysokosc = height();
        Dopasowana = true;
        move(x(), dostepny.top());
        resize(width(), dostepny.height());
    }
}

void TFFormatka::dopasujDoZawartosci()
{
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran || isMaximized())
        return;
    // Grown by what its scrolled parts hide, as far as the screen allows;
    // never past the screen, where the scroll bars take over.
    QSize brak(0, 0);
    for (QScrollArea* s : findChildren<QScrollArea*>())
        if (s->widget() && s->widgetResizable() && s->isVisibleTo(this)) {
            // As the scroll area itself takes it: the hint, or a minimum set.
            QSize potrzeba = s->widget()->minimumSizeHint().expandedTo(s->widget()->minimumSize()) -
                             s->viewport()->size();
            // A taller page's vertical scroll bar takes its width from the page.
            if (s->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !s->verticalScrollBar()->isVisible())
                potrzeba.rwidth() += s->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s);
            brak = brak.expandedTo(potrzeba);
        }
    // The header's name is never cut while the screen has room for it, and
    // a button row goes on one line where the screen allows.
    brak.setWidth(qMax(brak.width(), szerokoscNaglowka() - width()));
    // Its tabs show side by side, none behind the bar's arrows.
    for (QTabWidget* z : findChildren<QTabWidget*>())
        if (z->isVisibleTo(this) && z->tabBar()->isVisibleTo(this))
            brak.setWidth(qMax(brak.width(), z->tabBar()->sizeHint().width() - z->tabBar()->width()));
    // Nor is its title.
    brak.setWidth(qMax(brak.width(), SzerokoscDlaTytulu(this, windowTitle()) - frameGeometry().width()));
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* r = dynamic_cast<TUkladPrzyciskow*>(w->layout()); r && w->isVisibleTo(this))
            brak.setWidth(qMax(brak.width(), r->SzerokoscJednejLinii() - w->width()));
    // Wrapped captions get the height their lines take at that width.
    if (QLayout* u = layout(); u && u->hasHeightForWidth())
        brak.setHeight(qMax(brak.height(), u->totalHeightForWidth(width() + brak.width()) - height()));
    const QRect dostepny = ekran->availableGeometry();
    const QSize ramka = frameGeometry().size() - size();
    const QSize rozmiar = (size() + brak).boundedTo(dostepny.size() - ramka);
    if (rozmiar != size())
        resize(rozmiar);
    const QRect g = frameGeometry();
    const QPoint przesuniecie(qMax(dostepny.left(), qMin(g.left(), dostepny.right() + 1 - g.width())) - g.left(),
                              qMax(dostepny.top(), qMin(g.top(), dostepny.bottom() + 1 - g.height())) - g.top());
    if (!przesuniecie.isNull())
        move(pos() + przesuniecie);
}

void TFFormatka::showEvent(QShowEvent* e)
{
    TQXIntegrator::isTouched(this, false);
    QDialog::showEvent(e);
    if (Rozciagliwa)
        ReadPosition();
    else
        dopasujDoEkranu();
    dopasujDoZawartosci();
    // Once more when the window manager has framed the window.
    czekaNaRamke_ = frameGeometry().size() == size();
    UlozPrzyciskiBelki();
    ulozNaglowek();
    filtrKlawiszy_.Wlacz();
}

void TFFormatka::hideEvent(QHideEvent* e)
{
    filtrKlawiszy_.Wylacz();
    ZapiszUstawieniaSiatek(this);
    QDialog::hideEvent(e);
    if (Rozciagliwa)
        SavePosition();
}

int TFFormatka::szerokoscNaglowka() const
{
    int przyciski = 0;
    for (QObject* o : Belka->children())
        if (auto* b = qobject_cast<QToolButton*>(o); b && ((Tag(b) >> Tryb) & 1) && PrzyciskBelkiDozwolony(b))
            przyciski += b->width() + 1;
    const int x = LabelName->text().isEmpty() ? LName->x()
                                              : qMax(LName->x(), LabelName->x() + LabelName->sizeHint().width() + 7);
    return x + LName->sizeHint().width() + 8 + przyciski;
}

void TFFormatka::ulozNaglowek()
{
    // The header's labels are placed by hand: each as wide as its text, the
    // name after the caption, whatever text a window sets later.
    LabelName->resize(LabelName->sizeHint());
    const int x = LabelName->text().isEmpty() ? LName->x()
                                              : qMax(LName->x(), LabelName->geometry().right() + 7);
    LName->setGeometry(QRect(QPoint(x, LName->y()), LName->sizeHint()));
}

bool TFFormatka::eventFilter(QObject* o, QEvent* e)
{
    if (o == this && czekaNaRamke_ && e->type() == QEvent::Move && frameGeometry().size() != size()) {
        czekaNaRamke_ = false;
        dopasujDoZawartosci();
    }
    // The window sees the application's events while it is shown.
    if (o == Belka && (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize)) {
        ulozNaglowek();
        return false;
    }
    auto* k = filtrKlawiszy_.Klawisz(o, e);
    if (!k)
        return false;
    int key = k->key();
    if (key == Qt::Key_F1)
        return FormHelp();
    try {
        FormKeyDown(key, k->modifiers());
    } catch (const EMessOut& m) {
        PokazEMessOut(m);
        return true;
    } catch (const std::exception& x) {
        ApplicationException(x);
        return true;
    }
    return key == 0;
}

void TFFormatka::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_F11 && !BPoprzedniRekord->isHidden()) {
        BPoprzedniRekord->click();
        key = 0;
    }
    if (key == Qt::Key_F12 && !BNastepnyRekord->isHidden()) {
        BNastepnyRekord->click();
        key = 0;
    }
    if (key == Qt::Key_F11 && BPoprzedniRekord->isHidden() && !BPrzywolajFormatke->isHidden()) {
        BPrzywolajFormatke->toggle();
        key = 0;
    }
    TQXShortcutLabel::ScanButtons(this, key, shift);
}

bool TFFormatka::FormHelp()
{
    const QString temat = PomocFormatek.Temat ? PomocFormatek.Temat(objectName().toUpper())
                                              : QString();
    if (PomocFormatek.Pokaz)
        PomocFormatek.Pokaz(temat);
    return true;
}

void TFFormatka::Zatwierdz()
{
    try {
        // A refused save leaves the form open in its transaction, to be
        // corrected and saved again.
        const qx::db::StatementsMayFail mayFail;
        BOKClick();
    } catch (const EMessOut& e) {
        PokazEMessOut(e);
        setResult(mrNone);
        return;
    } catch (const std::exception& e) {
        ApplicationException(e);
        setResult(mrNone);
        return;
    }
    done(mrOk);
}

void TFFormatka::done(int r)
{
    QDialog::done(r);
}

QString TFFormatka::WykonajFotografie()
{
    if (!DataM)
        return {};
    return WykonajFotografieDo(KatalogZrzutow(*DataM));
}

QString TFFormatka::WykonajFotografieDo(const QString& folder)
{
    TWaitCursor kursor;
    if (folder.isEmpty() || !QDir(folder).exists()) {
        PokazKomunikat(KomunikatBrakFolderuZrzutow(folder), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return {};
    }
    const QString plik = NazwaPlikuZrzutu(folder, PrefiksZrzutu(), windowTitle(),
                                          QDateTime::currentDateTime());
    // The window with its frame where the platform can grab the screen,
    // otherwise its client area.
    QPixmap obraz;
    if (QScreen* ekran = screen()) {
        const QRect ramka = frameGeometry();
        obraz = ekran->grabWindow(0, ramka.x(), ramka.y(), ramka.width(), ramka.height());
    }
    if (obraz.isNull() || obraz.size() != frameGeometry().size())
        obraz = grab();
    QImageWriter zapis(plik, "jpg");
    zapis.setQuality(100);
    if (!zapis.write(obraz.toImage()))
        throw Exception(QStringLiteral("Nie można zapisać obrazu formatki ") + plik + u' '
                        + zapis.errorString());
    return plik;
}

} // namespace qx
