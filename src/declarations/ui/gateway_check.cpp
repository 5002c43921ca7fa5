// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/gateway_check.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "declarations/edeclaration_sending.h"
#include "framework/dialogs/markup_rich_text.h"
#include "platform/edeklaracje/gateway.h"
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qx::declarations_ui {

namespace {

QString wynik(int w)
{
    return w == 1 ? QStringLiteral("OK") : w == -1 ? QStringLiteral("Niedostępny") : QString();
}

QString komorka(int wiersz, int kolumna, const QString& tekst, const QString& tlo, bool naglowek)
{
    return QStringLiteral("<Border Grid.Row=\"%1\" Grid.Column=\"%2\" BorderBrush=\"#999999\" BorderThickness=\"1\" "
                          "Background=\"%3\"><TextBlock HorizontalAlignment=\"Left\" VerticalAlignment=\"Center\" "
                          "Padding=\"10,4,4,4\"%4%5>%6</TextBlock></Border>")
        .arg(wiersz)
        .arg(kolumna)
        .arg(tlo, naglowek ? QStringLiteral(" FontWeight=\"Bold\"") : QString(),
             kolumna > 0 ? QStringLiteral(" TextWrapping=\"Wrap\"") : QString(), tekst);
}

void otworz(const char* klucz)
{
    const QString adres = UserIni.ReadString(QStringLiteral("EDeklaracje"), QString::fromLatin1(klucz), QString());
    if (!adres.trimmed().isEmpty())
        QDesktopServices::openUrl(QUrl(adres.trimmed()));
}

} // namespace

std::function<bool(int, int)>& SprawdzenieUslugiBramki()
{
    static std::function<bool(int, int)> f = [](int serwer, int usluga) {
        return qx::edeklaracje::SprawdzWysylanieOdbieranieUPO(serwer, usluga, OpcjeProgramu.TimeOutEDeklaracji * 1000,
                                                             declarations::UstawieniaBramekUzytkownika());
    };
    return f;
}

QString TFSprawdzSerwerMF::ZbudujTabele(int mfWysylanie, int mfUPO, int testWysylanie, int testUPO)
{
    QString s = QStringLiteral("<Grid><Grid.ColumnDefinitions><ColumnDefinition Width=\"*\"/>"
                               "<ColumnDefinition Width=\"Auto\"/><ColumnDefinition Width=\"Auto\"/>"
                               "</Grid.ColumnDefinitions><Grid.RowDefinitions>");
    for (int i = 0; i < 6; ++i)
        s += QStringLiteral("<RowDefinition/>");
    s += QStringLiteral("</Grid.RowDefinitions>");
    s += komorka(0, 0, QStringLiteral("Serwer"), QStringLiteral("#CCCCCC"), true);
    s += komorka(0, 1, QStringLiteral("Wysyłanie deklaracji"), QStringLiteral("#CCCCCC"), true);
    s += komorka(0, 2, QStringLiteral("Odbieranie UPO"), QStringLiteral("#CCCCCC"), true);
    s += komorka(1, 0, QStringLiteral("Ministerstwa Finansów"), QStringLiteral("White"), false);
    s += komorka(1, 1, wynik(mfWysylanie), QStringLiteral("White"), false);
    s += komorka(1, 2, wynik(mfUPO), QStringLiteral("White"), false);
    s += komorka(2, 0, QStringLiteral("TESTOWY"), QStringLiteral("White"), false);
    s += komorka(2, 1, wynik(testWysylanie), QStringLiteral("White"), false);
    s += komorka(2, 2, wynik(testUPO), QStringLiteral("White"), false);
    return s + QStringLiteral("</Grid>");
}

TFSprawdzSerwerMF::TFSprawdzSerwerMF(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FSprawdzSerwerMF"));
    setWindowTitle(QStringLiteral("Dostępność usług serwera e-deklaracji"));
    Belka->hide();
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    auto* uklad = new QVBoxLayout(Klient);
    Tabela = new QLabel(Klient);
    Tabela->setObjectName(QStringLiteral("Tabela"));
    Tabela->setTextFormat(Qt::RichText);
    uklad->addWidget(Tabela, 1);
    auto* pasek = BAnuluj->parentWidget();
    auto* dol = qobject_cast<QBoxLayout*>(pasek->layout());
    TQXShortcutLabel* l = nullptr;
    btSprawdz = DodajPrzyciskZeSkrotem(pasek, dol, QStringLiteral("Sprawdź"), QStringLiteral("F5"), Qt::Key_F5, l);
    btSprawdz->setObjectName(QStringLiteral("btSprawdz"));
    btSprawdz->setShortcut(QKeySequence(Qt::Key_F5));
    if (dol) {
        dol->removeWidget(BAnuluj);
        dol->addWidget(BAnuluj);
    }
    connect(btSprawdz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { btSprawdzClick(); }); });
    Kroki = {ZbudujTabele(0, 0, 0, 0)};
    Tabela->setText(MarkupNaRichText(Kroki.last()));
    resize(520, 240);
}

void TFSprawdzSerwerMF::btSprawdzClick()
{
    int w[4] = {0, 0, 0, 0};
    const std::pair<int, int> pytania[4] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    Kroki.clear();
    for (int i = 0; i < 4; ++i) {
        w[i] = SprawdzenieUslugiBramki()(pytania[i].first, pytania[i].second) ? 1 : -1;
        Kroki.append(ZbudujTabele(w[0], w[1], w[2], w[3]));
        Tabela->setText(MarkupNaRichText(Kroki.last()));
        Tabela->repaint();
    }
}

TFPobierzFramework::TFPobierzFramework(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FPobierzFramework"));
    setWindowTitle(QStringLiteral("E-deklaracje"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    auto* uklad = new QVBoxLayout(this);
    auto* ramka = new QFrame(this);
    ramka->setFrameShape(QFrame::Panel);
    ramka->setFrameShadow(QFrame::Raised);
    auto* wRamce = new QVBoxLayout(ramka);
    Label1 = new QLabel(ramka);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("QLabel { color: red; background: lime; font-weight: bold; }"));
    Label1->setText(QStringLiteral("Nie wykryto Microsoft .NET Framework w wersji 2.0, który jest konieczny przy "
                                   "korzystaniu z E-deklaracji. \nAby rozpocząć instalację pakietu redystrybucyjnego "
                                   "\nMicrosoft .NET Framework wersja 2.0 (x86) \nwykonaj następujące czynności:"));
    wRamce->addWidget(Label1);
    uklad->addWidget(ramka);
    for (const char* krok : {"1. Pobierz i uruchom pakiet klikając na jeden z poniższych przycisków ",
                             "2. Postępuj zgodnie ze wskazówkami instalatora",
                             "3. Uruchom ponownie proces tworzenia E-deklaracji"})
        uklad->addWidget(new QLabel(QString::fromUtf8(krok), this));
    auto* przyciski = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("pobierz ze strony TARNEL ORTUS"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("pobierz ze strony Microsoft"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    uklad->addLayout(przyciski);
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    uklad->addWidget(BOK, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFPobierzFramework::BitBtn1Click()
{
    otworz("AdresPobraniaProducenta");
}

void TFPobierzFramework::BitBtn2Click()
{
    otworz("AdresPobraniaMicrosoft");
}

void PokazSprawdzenieSerweraMF(QWidget* owner)
{
    TFSprawdzSerwerMF okno(owner);
    okno.exec();
}

} // namespace qx::declarations_ui
