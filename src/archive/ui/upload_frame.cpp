// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/upload_frame.h"

#include "archive_ui/run_archive.h"
#include "archive_ui/settings_frame.h"

#include "archive/names.h"
#include "core/messages/messages.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qx::archive_ui {

namespace {

QString tekstStanu(archive::TWysylkaFTP::Stan s)
{
    using S = archive::TWysylkaFTP::Stan;
    switch (s) {
    case S::Wyszukiwanie:
        return QStringLiteral("Wysyłanie : wyszukiwanie serwera");
    case S::Laczenie:
        return QStringLiteral("Wysyłanie : próba połączenia");
    case S::Polaczony:
        return QStringLiteral("Wysyłanie : połączony");
    case S::Rozlaczanie:
        return QStringLiteral("Wysyłanie : rozłączanie");
    case S::Rozlaczony:
        return QStringLiteral("Wysyłanie : rozłączony");
    }
    return QString();
}

} // namespace

TWysljDoOrtusFr::TWysljDoOrtusFr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WysljDoOrtusFr"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    btStatus = new QPushButton(QStringLiteral("Wyślij"), this);
    btStatus->setObjectName(QStringLiteral("btStatus"));
    btRozlacz = new QPushButton(QStringLiteral("Przerwij"), this);
    btRozlacz->setObjectName(QStringLiteral("btRozlacz"));
    lbStatus = new QLabel(this);
    lbTrwa = new QLabel(this);
    lbTrwa->hide();
    h->addWidget(btStatus);
    h->addWidget(btRozlacz);
    h->addWidget(lbStatus, 1);
    h->addWidget(lbTrwa);
    v->addLayout(h);
    CG = new QProgressBar(this);
    CG->setValue(0);
    v->addWidget(CG);
    lbSciezkaPelna = new QLabel(this);
    v->addWidget(lbSciezkaPelna);
    connect(btStatus, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { Polacz(); }); });
    connect(btRozlacz, &QPushButton::clicked, this, [this] { Rozlacz(); });
    QPointer<TWysljDoOrtusFr> ja(this);
    wysylka_.Postep = [ja](qint64 wyslano, qint64 razem) {
        QMetaObject::invokeMethod(ja, [ja, wyslano, razem] {
            if (!ja)
                return;
            ja->CG->setMaximum(int(qMax<qint64>(razem / 1024, 1)));
            ja->CG->setValue(int(wyslano / 1024));
            ja->KrokAnimacji = (ja->KrokAnimacji + 1) % 20;
            ja->lbTrwa->setText(QString(ja->KrokAnimacji, u'v'));
        });
    };
    wysylka_.ZmianaStanu = [ja](archive::TWysylkaFTP::Stan s) {
        QMetaObject::invokeMethod(ja, [ja, s] {
            if (!ja)
                return;
            ja->lbStatus->setText(tekstStanu(s));
            if (s == archive::TWysylkaFTP::Stan::Polaczony)
                ja->UstawPrzyciski(false);
            if (s == archive::TWysylkaFTP::Stan::Rozlaczony) {
                ja->UstawPrzyciski(true);
                ja->CG->setValue(0);
            }
        });
    };
    UstawPrzyciski(true);
}

void TWysljDoOrtusFr::UstawPlik(const QString& sciezka, const QList<QPointer<QWidget>>& kontrolki)
{
    SciezkaPliku = sciezka;
    KontrolkiDoBlokowania = kontrolki;
}

void TWysljDoOrtusFr::UstawPrzyciski(bool gotowe)
{
    btStatus->setEnabled(gotowe);
    btRozlacz->setEnabled(!gotowe);
}

void TWysljDoOrtusFr::WlaczKontrolkiOkna(bool wlacz)
{
    for (const auto& k : KontrolkiDoBlokowania)
        if (k)
            k->setEnabled(wlacz);
}

void TWysljDoOrtusFr::Polacz()
{
    if (wTrakcie_)
        return;
    Wyslano = false;
    NazwaPliku = QFileInfo(SciezkaPliku).fileName();
    const archive::TUstawieniaWysylki u = archive::WczytajUstawieniaWysylki();
    const archive::TLogowanieFTP logowanie = archive::LogowanieFTP(u, archive::DomenaLogowania());
    archive::TWynikWysylki wynik;
    if (SciezkaPliku.isEmpty() || NazwaPliku.isEmpty()) {
        wynik = wysylka_.Wyslij(QString(), u, logowanie);
    } else {
        wTrakcie_ = true;
        UstawPrzyciski(false);
        lbTrwa->show();
        WlaczKontrolkiOkna(false);
        const QString sciezka = SciezkaPliku;
        WykonajWTle([&] { wynik = wysylka_.Wyslij(sciezka, u, logowanie); });
        QCoreApplication::sendPostedEvents(this);
        WlaczKontrolkiOkna(true);
        lbTrwa->hide();
        wTrakcie_ = false;
        UstawPrzyciski(true);
    }
    PokazKomunikat(wynik.Tekst, wynik.Tytul, wynik.Flagi);
    Wyslano = wynik.Wyslano;
    if (!Wyslano) {
        SciezkaPliku.clear();
        NazwaPliku.clear();
        lbSciezkaPelna->clear();
        CG->setValue(0);
    }
}

void TWysljDoOrtusFr::Rozlacz()
{
    wysylka_.Przerwij();
}

TFWEKQuestion::TFWEKQuestion(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TFWEKQuestion"));
    setWindowTitle(QStringLiteral("Pytanie"));
    auto* v = new QVBoxLayout(this);
    lbKomunikat = new QLabel(
        QStringLiteral("Wskazówki\r\n1. Jeśli wysłanie bazy zostało poprzedzone rozmową lub korespondencją mailową z "
                       "serwisem TARNEL ORTUS a zgłoszonemu problemowi został nadany numer (np. WEK-345), proszę wpisać "
                       "ten numer w poniższe pole. Ułatwi i przyspieszy to rozwiązanie problemu.\r\n2. Wpisz również - "
                       "lub zweryfikuj - NIP Twojej firmy."),
        this);
    lbKomunikat->setWordWrap(true);
    v->addWidget(lbKomunikat);
    auto* f = new QFormLayout;
    ENrZgloszenia = new QLineEdit(this);
    ENrZgloszenia->setObjectName(QStringLiteral("ENrZgloszenia"));
    ENrZgloszenia->setValidator(new TFiltrNazwyPliku(ENrZgloszenia));
    ENIPFirmy = new QLineEdit(OpcjeProgramu.NIPFirmy, this);
    ENIPFirmy->setObjectName(QStringLiteral("ENIPFirmy"));
    ENIPFirmy->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), ENIPFirmy));
    f->addRow(QStringLiteral("Numer zgłoszenia"), ENrZgloszenia);
    f->addRow(QStringLiteral("NIP Twojej firmy"), ENIPFirmy);
    v->addLayout(f);
    auto* h = new QHBoxLayout;
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    anuluj->setObjectName(QStringLiteral("BCancel"));
    h->addStretch();
    h->addWidget(BOK);
    h->addWidget(anuluj);
    v->addLayout(h);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TFWEKQuestion::BOKClick()
{
    if (ENIPFirmy->text().isEmpty()) {
        PokazKomunikat(QStringLiteral("NIP użytkownika programu musi zostać podany"), QStringLiteral("Błąd"),
                       MB_ICONERROR | MB_OK);
        return;
    }
    accept();
}

} // namespace qx::archive_ui
