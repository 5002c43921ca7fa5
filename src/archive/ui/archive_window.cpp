// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/archive_window.h"

#include "archive/history.h"
#include "archive/names.h"
#include "archive_ui/hints.h"
#include "archive_ui/history_frame.h"
#include "archive_ui/restore_window.h"
#include "archive_ui/run_archive.h"
#include "archive_ui/settings_frame.h"
#include "archive_ui/upload_frame.h"
#include "archive_ui/wizard.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/messages.h"
#include "core/settings/program_options.h"
#include "core/settings/system_options.h"
#include "core/ui/application_exception.h"
#include "framework/forms/window_helpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::archive_ui {

namespace {

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    return b;
}

void informacja(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

} // namespace

TFArchiwizacjaWysylanie::TFArchiwizacjaWysylanie(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TFArchiwizacjaWysylanie"));
    setWindowTitle(QStringLiteral("Archiwizacja bazy i wysyłanie do TARNEL ORTUS"));
    auto* v = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    auto* skroty = new QWidget;
    auto* vs = new QVBoxLayout(skroty);
    btSzybkieArchiwum = przycisk(skroty, "btSzybkieArchiwum",
                                 QStringLiteral("   Sporządź bieżące archiwum bazy danych\r\n   zgodnie z ustawieniami "
                                                "zapisanymi w konfiguracji"));
    btSzybkieArchiwum->setToolTip(QStringLiteral("Sporządź archiwum zgodnie z zapisanymi ustawieniami parametrów archiwizacji"));
    btSzybkieArchiwumIWysylka =
        przycisk(skroty, "btSzybkieArchiwumIWysylka",
                 QStringLiteral("Sporządź archiwum bazy zgodnie z ustawieniami \r\nzalecanymi dla baz wysyłanych do TARNEL "
                                "ORTUS \r\ni prześlij je do serwisu TARNEL ORTUS."));
    btSzybkieArchiwumIWysylka->setToolTip(
        QStringLiteral("Sporządź archiwum zgodnie z zalecanymi ustawieniami parametrów archiwizacji i prześlij je do "
                       "TARNEL ORTUS.\r\nKonieczne jest wpisanie numeru NIP aby umożliwić identyfikację bazy danych "
                       "podczas jej serwisowania"));
    bbPrzejdzDoKonfiguracji = przycisk(skroty, "bbPrzejdzDoKonfiguracji",
                                       QStringLiteral("Uruchom asystenta konfiguracji parametrów archiwizacji \r\ni "
                                                      "zarządzania archiwami baz danych"));
    bbPrzejdzDoKonfiguracji->setToolTip(QStringLiteral("Zmień ustawienia archiwizacji"));
    btUsunArchiwa = przycisk(skroty, "btUsunArchiwa",
                             QStringLiteral("  Usuń pliki archiwów, które podlegają skasowaniu   \r\n   zgodnie z "
                                            "konfiguracją zarządzania archiwami  "));
    btOdtworzArchiwum = przycisk(skroty, "btOdtworzArchiwum",
                                 QStringLiteral("Odtwórz archiwum bazy danych do nowej bazy danych"));
    btOdtworzArchiwum->setToolTip(QStringLiteral("Odtwórz wskazane archiwum do nowego pliku bazy SQLite albo nowej bazy "
                                                 "na serwerze PostgreSQL"));
    for (QPushButton* b :
         {btSzybkieArchiwum, btSzybkieArchiwumIWysylka, bbPrzejdzDoKonfiguracji, btUsunArchiwa, btOdtworzArchiwum}) {
        b->setMinimumHeight(56);
        vs->addWidget(b);
    }
    WysljDoOrtusFr2 = new TWysljDoOrtusFr(skroty);
    WysljDoOrtusFr2->setObjectName(QStringLiteral("WysljDoOrtusFr2"));
    WysljDoOrtusFr2->btStatus->hide();
    WysljDoOrtusFr2->hide();
    vs->addWidget(WysljDoOrtusFr2);
    vs->addStretch();
    pcMain->addTab(skroty, QStringLiteral("Na skróty"));

    auto* ustawienia = new QWidget;
    auto* vu = new QVBoxLayout(ustawienia);
    pcArchiwizacja = new QTabWidget(ustawienia);
    pcArchiwizacja->setObjectName(QStringLiteral("pcArchiwizacja"));
    tbParametry = new QWidget;
    tbParametry->setObjectName(QStringLiteral("tbParametry"));
    auto* vp = new QVBoxLayout(tbParametry);
    KonfiguracjaArchiwizacji = new TFrKonfiguracjaArchiwizacji(tbParametry);
    vp->addWidget(KonfiguracjaArchiwizacji, 1);
    btArchiwizuj = przycisk(tbParametry, "btArchiwizuj",
                            QStringLiteral("Sporządź archiwum według ustawionych wyżej parametrów archiwizacji"));
    QFont f = btArchiwizuj->font();
    f.setBold(true);
    f.setUnderline(true);
    btArchiwizuj->setFont(f);
    btArchiwizuj->setDefault(true);
    vp->addWidget(btArchiwizuj);
    auto* hp = new QHBoxLayout;
    hp->addWidget(new QLabel(QStringLiteral("Pokaż plik sporządzonego archiwum w katalogu, w którym się znajduje :")));
    lFullPath = new QLabel(tbParametry);
    lFullPath->setObjectName(QStringLiteral("lFullPath"));
    hp->addWidget(lFullPath, 1);
    auto* pokazPlik = przycisk(tbParametry, "btPokazPlik", QStringLiteral("..."));
    pokazPlik->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    hp->addWidget(pokazPlik);
    vp->addLayout(hp);
    Wskazowki = new TWskazowkiArchiwizacjiFr(tbParametry);
    Wskazowki->setMaximumHeight(160);
    vp->addWidget(Wskazowki);
    pcArchiwizacja->addTab(tbParametry, QStringLiteral("Parametry archiwizacji i zarządzanie archiwami baz danych"));
    tsArchiwa = new QWidget;
    tsArchiwa->setObjectName(QStringLiteral("tsArchiwa"));
    auto* va = new QVBoxLayout(tsArchiwa);
    va->addWidget(new QLabel(QStringLiteral("Folder sporządzonego archiwum :")));
    HistoriaArchiwizacji = new TFHistoriaArchiwizacjiFr(tsArchiwa);
    HistoriaArchiwizacji->LV->setToolTip(QStringLiteral("Kliknij dwukrotnie aby wybrać plik archiwum do wysłania lub "
                                                        "wskaż na dysku plik, który ma być wysłany"));
    auto* wyslijTen = new QAction(QStringLiteral("Wyślij ten plik do TARNEL ORTUS"), HistoriaArchiwizacji->LV);
    wyslijTen->setObjectName(QStringLiteral("WyslijTenPlik"));
    HistoriaArchiwizacji->LV->addAction(wyslijTen);
    auto* odtworzTen = new QAction(QStringLiteral("Odtwórz to archiwum do nowej bazy danych"), HistoriaArchiwizacji->LV);
    odtworzTen->setObjectName(QStringLiteral("OdtworzTenPlik"));
    HistoriaArchiwizacji->LV->addAction(odtworzTen);
    va->addWidget(HistoriaArchiwizacji, 1);
    va->addWidget(new QLabel(QStringLiteral("Wskaż na dysku plik do wysłania albo  kliknij dwukrotnie na powyższej "
                                            "przeglądarce historii archiwizacji bądź użyj na niej prawego klawisza "
                                            "myszy")));
    auto* hi = new QHBoxLayout;
    pnInnyPlik = new QLabel(tsArchiwa);
    pnInnyPlik->setObjectName(QStringLiteral("pnInnyPlik"));
    auto* wybierzPlik = przycisk(tsArchiwa, "btWybierzPlik", QStringLiteral("..."));
    wybierzPlik->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    auto* wyczyscPlik = przycisk(tsArchiwa, "btWyczyscPlik", QStringLiteral("X"));
    hi->addWidget(pnInnyPlik, 1);
    hi->addWidget(wybierzPlik);
    hi->addWidget(wyczyscPlik);
    va->addLayout(hi);
    pcArchiwizacja->addTab(tsArchiwa, QStringLiteral("Historia archiwizacji i wysyłanie wskazanych archiwów do TARNEL "
                                                     "ORTUS"));
    gbWysylanie = new QGroupBox(QStringLiteral("Wysyłanie do TARNEL ORTUS pliku z okna powyżej"), ustawienia);
    gbWysylanie->setObjectName(QStringLiteral("gbWysylanie"));
    auto* vw = new QVBoxLayout(gbWysylanie);
    WysljDoOrtusFr1 = new TWysljDoOrtusFr(gbWysylanie);
    WysljDoOrtusFr1->setObjectName(QStringLiteral("WysljDoOrtusFr1"));
    vw->addWidget(WysljDoOrtusFr1);
    vu->addWidget(pcArchiwizacja, 1);
    vu->addWidget(gbWysylanie);
    // Taller than a 768-px screen: the page scrolls up and down there.
    pcMain->addTab(PrzewijanaPionowo(ustawienia), QStringLiteral("Ustawienia archiwizacji i zarządzania archiwami"));
    v->addWidget(pcMain, 1);
    btZamknij = przycisk(this, "btZamknij", QStringLiteral("Zamknij"));
    v->addWidget(btZamknij, 0, Qt::AlignRight);
    resize(900, 720);

    auto slot = [this](void (TFArchiwizacjaWysylanie::*m)()) {
        return [this, m] { WykonajZKomunikatem([this, m] { (this->*m)(); }); };
    };
    connect(btZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(btSzybkieArchiwum, &QPushButton::clicked, this, slot(&TFArchiwizacjaWysylanie::btSzybkieArchiwumClick));
    connect(btSzybkieArchiwumIWysylka, &QPushButton::clicked, this,
            slot(&TFArchiwizacjaWysylanie::btSzybkieArchiwumIWysylkaClick));
    connect(bbPrzejdzDoKonfiguracji, &QPushButton::clicked, this,
            slot(&TFArchiwizacjaWysylanie::bbPrzejdzDoKonfiguracjiClick));
    connect(btUsunArchiwa, &QPushButton::clicked, this, slot(&TFArchiwizacjaWysylanie::btUsunArchiwaClick));
    connect(btArchiwizuj, &QPushButton::clicked, this, slot(&TFArchiwizacjaWysylanie::btArchiwizujClick));
    connect(wyczyscPlik, &QPushButton::clicked, this, slot(&TFArchiwizacjaWysylanie::WyczyscPlik));
    connect(wyslijTen, &QAction::triggered, this, slot(&TFArchiwizacjaWysylanie::WyslijZHistorii));
    connect(odtworzTen, &QAction::triggered, this, slot(&TFArchiwizacjaWysylanie::OdtworzZHistorii));
    connect(btOdtworzArchiwum, &QPushButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { OdtworzArchiwum(QString()); }); });
    connect(HistoriaArchiwizacji->LV, &QTreeWidget::itemDoubleClicked, this,
            slot(&TFArchiwizacjaWysylanie::HistoriaDwuklik));
    // The settings tab's send button sends the window's chosen file.
    WysljDoOrtusFr1->btStatus->disconnect();
    connect(WysljDoOrtusFr1->btStatus, &QPushButton::clicked, this, slot(&TFArchiwizacjaWysylanie::WyslijPlik));
    connect(pokazPlik, &QPushButton::clicked, this, [this] {
        if (SciezkaArchiwum.isEmpty()) {
            PokazKomunikat(QStringLiteral("Brak pliku do wskazania"), QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
            return;
        }
        QFileDialog::getOpenFileName(this, QString(), SciezkaArchiwum);
    });
    connect(wybierzPlik, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, QStringLiteral("Wybierz plik do wysłania"));
        d.setFileMode(QFileDialog::ExistingFile);
        d.setOption(QFileDialog::ReadOnly, false);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            WybierzPlik(d.selectedFiles().first());
    });
}

void TFArchiwizacjaWysylanie::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (pokazany_)
        return;
    pokazany_ = true;
    WykonajZKomunikatem([this] {
        HistoriaArchiwizacji->WczytajHistorie();
        KonfiguracjaArchiwizacji->WczytajUstawienia();
    });
    // As tall as its pages where the screen has room, inside the screen.
    if (const QScreen* ekran = screen()) {
        const QRect dostepny = ekran->availableGeometry();
        const QSize ramka = frameGeometry().size() - size();
        resize(sizeHint().expandedTo(size()).boundedTo(dostepny.size() - ramka));
        const QRect g = frameGeometry();
        move(pos() + QPoint(qMax(dostepny.left(), qMin(g.left(), dostepny.right() + 1 - g.width())) - g.left(),
                            qMax(dostepny.top(), qMin(g.top(), dostepny.bottom() + 1 - g.height())) - g.top()));
    }
}

void TFArchiwizacjaWysylanie::odswiezListy()
{
    HistoriaArchiwizacji->WczytajHistorie();
    // The management tab's list as its frame shows it: the deletion listing
    // by the frame's own age and keep count.
    KonfiguracjaArchiwizacji->HistoriaArchiwizacji->WczytajArchiwaDoUsuniecia(
        KonfiguracjaArchiwizacji->csUsuwajArchiwaN->value(), KonfiguracjaArchiwizacji->csZostawKopie->value());
}

bool TFArchiwizacjaWysylanie::bledyUstawien(const QString& bledy)
{
    if (bledy.isEmpty())
        return false;
    informacja(QStringLiteral("W parametrach archiwizacji znaleziono błędy:\r\n") + bledy);
    pcMain->setCurrentIndex(1);
    return true;
}

void TFArchiwizacjaWysylanie::btSzybkieArchiwumClick()
{
    if (!DataM || bledyUstawien(archive::SprawdzParametryArchiwizacji(*DataM, archive::UstawieniaZOpcji(OpcjeProgramu),
                                                                      false)))
        return;
    if (!UtworzArchiwum(ParametryZUstawien(true), WysljDoOrtusFr2->SciezkaPliku))
        return;
    if (archive::SprawdzArchiwaDoUsuniecia(*DataM))
        ZaproponujUsuniecieArchiwow(true);
    HistoriaArchiwizacji->WczytajHistorie();
    KonfiguracjaArchiwizacji->HistoriaArchiwizacji->PokazArchiwaDoUsuniecia();
}

void TFArchiwizacjaWysylanie::btSzybkieArchiwumIWysylkaClick()
{
    if (!DataM)
        return;
    TWaitCursor kursor;
    TFWEKQuestion pytanie(this);
    if (pytanie.exec() != QDialog::Accepted)
        return;
    const QString czesc = archive::CzescStalaWysylki(pytanie.ENrZgloszenia->text(), OpcjeProgramu.CzescStalaArchiwum);
    const QString nip = pytanie.ENIPFirmy->text();
    KonfiguracjaArchiwizacji->edNIPFirmy->setText(nip);
    OpcjeProgramu.NIPFirmy = nip;
    SaveSystemOption(*DataM, QStringLiteral("NIPFirmy"), nip);
    archive::TParametryArchiwum p = ParametryZUstawien(true);
    p.NIP = nip;
    p.NIPWNazwie = true;
    p.CzescStala = czesc;
    p.Kompresja = 6;
    p.DataICzas = true;
    p.NazwaBazy = true;
    const bool tymczasowe = p.Katalog.isEmpty();
    if (tymczasowe)
        p.Katalog = DataM->TempDir();
    if (!UtworzArchiwum(p, WysljDoOrtusFr2->SciezkaPliku))
        return;
    odswiezListy();
    for (QWidget* w : {static_cast<QWidget*>(pcArchiwizacja), static_cast<QWidget*>(btSzybkieArchiwum),
                       static_cast<QWidget*>(btSzybkieArchiwumIWysylka), static_cast<QWidget*>(bbPrzejdzDoKonfiguracji),
                       static_cast<QWidget*>(btUsunArchiwa)})
        KontrolkiDoBlokowania.append(w);
    const QString plik = WysljDoOrtusFr2->SciezkaPliku;
    WysljDoOrtusFr2->KontrolkiDoBlokowania = KontrolkiDoBlokowania;
    WysljDoOrtusFr2->show();
    WysljDoOrtusFr2->Polacz();
    WysljDoOrtusFr2->hide();
    if (tymczasowe) {
        QFile::remove(plik);
        HistoriaArchiwizacji->WczytajHistorie();
        return;
    }
    const QString pytanieUsun = WysljDoOrtusFr2->Wyslano
                                  ? QStringLiteral("Czy usunąć z dysku archiwum wysłane do TARNEL ORTUS ?")
                                  : QStringLiteral("Czy usunąć z dysku archiwum, którego nie udało się wysłać do TARNEL "
                                                   "ORTUS?");
    if (PokazKomunikat(pytanieUsun, QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        QFile::remove(plik);
        HistoriaArchiwizacji->WczytajHistorie();
    }
}

void TFArchiwizacjaWysylanie::btArchiwizujClick()
{
    if (!DataM || bledyUstawien(archive::SprawdzParametryArchiwizacji(*DataM, KonfiguracjaArchiwizacji->Wartosci(), true)))
        return;
    lFullPath->clear();
    const archive::TParametryArchiwum p = ParametryArchiwum(KonfiguracjaArchiwizacji->Wartosci(), true);
    if (!UtworzArchiwum(p, SciezkaArchiwum))
        return;
    odswiezListy();
    lFullPath->setText(SciezkaArchiwum);
}

void TFArchiwizacjaWysylanie::btUsunArchiwaClick()
{
    TFArchiwaDoUsuniecia okno(this);
    okno.FHistoriaArchiwizacjiFr->PokazArchiwaDoUsuniecia();
    okno.exec();
}

void TFArchiwizacjaWysylanie::bbPrzejdzDoKonfiguracjiClick()
{
    auto* kreator = new TFWizArchiwizacja(this);
    kreator->RamkaKonfiguracji = KonfiguracjaArchiwizacji;
    kreator->ZapiszPoZakonczeniu = true;
    kreator->Uruchom();
}

void TFArchiwizacjaWysylanie::WybierzPlik(const QString& sciezka)
{
    pnInnyPlik->setText(sciezka);
    gbWysylanie->setTitle(QStringLiteral("Wysyłanie do TARNEL ORTUS pliku ") + sciezka);
}

void TFArchiwizacjaWysylanie::WyczyscPlik()
{
    pnInnyPlik->clear();
    gbWysylanie->setTitle(QStringLiteral("Wysyłanie do TARNEL ORTUS "));
}

void TFArchiwizacjaWysylanie::HistoriaDwuklik()
{
    const archive::TArchiwumHistorii* w = HistoriaArchiwizacji->Wybrany();
    if (!w)
        return;
    if (!archive::SprawdzDostepnoscDysku(w->Sciezka))
        informacja(QStringLiteral("To archiwum jest na dysku, który nie jest dostępny."));
    else if (!QFileInfo::exists(w->Sciezka))
        informacja(QStringLiteral("To archiwum jest niedostępne lub zostało usunięte."));
    else
        WybierzPlik(w->Sciezka);
}

void TFArchiwizacjaWysylanie::WyslijPlik()
{
    const QString plik = pcArchiwizacja->currentWidget() == tbParametry ? lFullPath->text() : pnInnyPlik->text();
    if (plik.isEmpty()) {
        informacja(QStringLiteral("Nie wybrano żadnego pliku;"));
        return;
    }
    if (!archive::SprawdzDostepnoscDysku(plik)) {
        informacja(QStringLiteral("To archiwum zapisane zostało na dysku, który nie jest dostępny."));
        return;
    }
    if (!QFileInfo::exists(plik)) {
        informacja(QStringLiteral("To archiwum zostało usunięte lub nie jest dostępne z tego komputera."));
        return;
    }
    if (!archive::SprawdzNazweArchiwumDoWyslania(plik)) {
        informacja(QStringLiteral("Nazwa pliku, który ma być wysłany do TARNEL ORTUS ma błędną strukturę: zaznacz "
                                  "opcję dołącz NIP i wprowadź poprawny NIP użytkownika programu i sporządź archiwum."));
        return;
    }
    KontrolkiDoBlokowania.append(pcArchiwizacja);
    KontrolkiDoBlokowania.append(btZamknij);
    WysljDoOrtusFr1->UstawPlik(plik, KontrolkiDoBlokowania);
    WysljDoOrtusFr1->Polacz();
}

void TFArchiwizacjaWysylanie::OdtworzArchiwum(const QString& sciezka)
{
    TFOdtworzenieArchiwum okno(this);
    if (!sciezka.isEmpty())
        okno.UstawArchiwum(sciezka);
    okno.exec();
}

void TFArchiwizacjaWysylanie::OdtworzZHistorii()
{
    const archive::TArchiwumHistorii* w = HistoriaArchiwizacji->Wybrany();
    if (!w) {
        informacja(QStringLiteral("Nie wybrano żadnego archiwum."));
        return;
    }
    if (!w->Dostepne || !QFileInfo::exists(w->Sciezka)) {
        informacja(QStringLiteral("To archiwum jest niedostępne lub zostało usunięte."));
        return;
    }
    OdtworzArchiwum(w->Sciezka);
}

void TFArchiwizacjaWysylanie::WyslijZHistorii()
{
    const archive::TArchiwumHistorii* w = HistoriaArchiwizacji->Wybrany();
    if (!w) {
        informacja(QStringLiteral("Nie wybrano żadnego archiwum."));
        return;
    }
    if (!archive::SprawdzDostepnoscDysku(w->Sciezka)) {
        informacja(QStringLiteral("To archiwum zostało zapisane na dysku, który nie jest dostępny."));
        return;
    }
    if (!QFileInfo::exists(w->Sciezka)) {
        informacja(QStringLiteral("To archiwum jest niedostępne lub zostało usunięte."));
        return;
    }
    WybierzPlik(w->Sciezka);
    WyslijPlik();
}

} // namespace qx::archive_ui
