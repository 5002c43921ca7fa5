// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/dispatch/record_services.h"
#include "framework/forms/window_helpers.h"
#include "platform/db/error.h"
#include "reports_olap_ui/olap_windows.h"
#include "core/ui/url_opener.h"
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace qx::reports_olap_ui {
namespace {

using reports_olap::TWpisKatalogu;
using reports_olap::TWyborOLAP;

const QColor Granat(0, 0, 128);
const QString Inne = QStringLiteral("Inne");

QListWidgetItem* pozycja(QListWidget* lista, const QString& tekst, bool zaznaczona = true)
{
    auto* p = new QListWidgetItem(tekst, lista);
    p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
    p->setCheckState(zaznaczona ? Qt::Checked : Qt::Unchecked);
    return p;
}

bool zaznaczona(const QListWidget* lista, int i)
{
    return lista->item(i)->checkState() == Qt::Checked;
}

QList<bool> zaznaczenia(const QListWidget* lista)
{
    QList<bool> z;
    for (int i = 0; i < lista->count(); ++i)
        z << zaznaczona(lista, i);
    return z;
}

void blad(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Błąd"), MB_ICONERROR);
}

TFEwidencjaOLAP::OknoZapisu& oknoZapisu()
{
    static TFEwidencjaOLAP::OknoZapisu okno;
    return okno;
}

QString zapytajOPlik(QWidget* rodzic, const QString& proponowana)
{
    if (oknoZapisu())
        return oknoZapisu()(rodzic, proponowana);
    QFileDialog d(rodzic);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("oqy"));
    d.setNameFilters({QStringLiteral("Pliki OLAP (*.oqy)"), QStringLiteral("Wszystkie pliki (*.*)")});
    d.selectFile(proponowana);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().front() : QString();
}

} // namespace

TFEwidencjaOLAP::OknoZapisu TFEwidencjaOLAP::UstawOknoZapisu(OknoZapisu okno)
{
    return std::exchange(oknoZapisu(), std::move(okno));
}

TFEwidencjaOLAP::TFEwidencjaOLAP(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FEwidencjaOLAP"));
    setWindowTitle(QStringLiteral("Ustalanie parametrów dla wielowymiarowej analizy danych (OLAP)"));
    IDFirmy = PobierzParametr(QStringLiteral("IDFirmy")).toInt();
    JakaEwidencja = PobierzParametr(QStringLiteral("JakaEwidencja")).toInt();
    NazwaFirmy = PobierzParametr(QStringLiteral("NazwaFirmy")).toString();
    NazwaWidoku = reports_olap::NazwaWidoku(JakaEwidencja, NowyWzorKPiR(AktualnyRok));
    LabelName->setText(QString());
    BOK->setText(QStringLiteral("OK"));

    auto* uklad = new QVBoxLayout(Klient);
    LNaglowek = new QLabel(QStringLiteral("Przedmiot analizy: ") + reports_olap::OpisPrzedmiotu(JakaEwidencja)
                               + QStringLiteral(". Kontekst analizy: ") + NazwaFirmy,
                           Klient);
    uklad->addWidget(LNaglowek);

    auto* wymiary = new QGroupBox(QStringLiteral("Wymiary analizy"), Klient);
    auto* uw = new QGridLayout(wymiary);
    uw->addWidget(new QLabel(QStringLiteral("Zaznacz pola tabeli do analizy"), wymiary), 0, 0);
    clbListaPol = new QListWidget(wymiary);
    clbListaPol->setObjectName(QStringLiteral("clbListaPol"));
    clbListaPol->setMinimumHeight(180);
    uw->addWidget(clbListaPol, 1, 0, 3, 1);
    HintLabel = new QLabel(wymiary);
    HintLabel->setWordWrap(true);
    uw->addWidget(HintLabel, 4, 0, 1, 3);
    lbKolejnosc = new QLabel(wymiary);
    uw->addWidget(lbKolejnosc, 0, 1);
    lbDataZapisu = new QListWidget(wymiary);
    lbDataZapisu->setObjectName(QStringLiteral("lbDataZapisu"));
    uw->addWidget(lbDataZapisu, 1, 1, 2, 1);
    sbWGore = new QToolButton(wymiary);
    sbWGore->setArrowType(Qt::UpArrow);
    sbWDol = new QToolButton(wymiary);
    sbWDol->setArrowType(Qt::DownArrow);
    uw->addWidget(sbWGore, 1, 2);
    uw->addWidget(sbWDol, 2, 2);
    clbLokalizacja = new QListWidget(wymiary);
    clbLokalizacja->setObjectName(QStringLiteral("clbLokalizacja"));
    uw->addWidget(clbLokalizacja, 3, 1, 1, 2);
    uklad->addWidget(wymiary, 1);

    auto* miary = new QGroupBox(QStringLiteral("Pola do analizy"), Klient);
    auto* um = new QVBoxLayout(miary);
    um->addWidget(new QLabel(QStringLiteral("Zaznacz pola do podsumowań"), miary));
    clbPolaAnalizy = new QListWidget(miary);
    clbPolaAnalizy->setObjectName(QStringLiteral("clbPolaAnalizy"));
    clbPolaAnalizy->setMaximumHeight(80);
    um->addWidget(clbPolaAnalizy);
    uklad->addWidget(miary);

    gbKategorie = new QGroupBox(Klient);
    auto* uk = new QVBoxLayout(gbKategorie);
    lbKategorie = new QLabel(gbKategorie);
    uk->addWidget(lbKategorie);
    clbKategorie = new QListWidget(gbKategorie);
    clbKategorie->setObjectName(QStringLiteral("clbKategorie"));
    clbKategorie->setMaximumHeight(120);
    uk->addWidget(clbKategorie);
    cbWszystkieFirmy = new QCheckBox(QStringLiteral("Wszystkie firmy"), gbKategorie);
    uk->addWidget(cbWszystkieFirmy);
    clbFirmy = new QListWidget(gbKategorie);
    clbFirmy->setObjectName(QStringLiteral("clbFirmy"));
    clbFirmy->setMaximumHeight(120);
    uk->addWidget(clbFirmy);
    uklad->addWidget(gbKategorie);

    cbUruchamiajAnalize =
        new QCheckBox(QStringLiteral("Uruchamiaj analizę OLAP bezpośrednio po zatwierdzeniu tego okna"), Klient);
    cbZaufanePolaczenie =
        new QCheckBox(QStringLiteral("Użyj zaufanego połączenia do pobierania danych przez MS Exel"), Klient);
    uklad->addWidget(cbUruchamiajAnalize);
    uklad->addWidget(cbZaufanePolaczenie);
    cbUruchamiajAnalize->setChecked(UserIni.ReadBool(Inne, QStringLiteral("OLAPOtworz"), true));
    cbZaufanePolaczenie->setChecked(UserIni.ReadBool(Inne, QStringLiteral("TrustedConn"), false));

    connect(clbListaPol, &QListWidget::currentRowChanged, this, [this] { WybierzPole(); });
    connect(clbListaPol, &QListWidget::itemSelectionChanged, this, [this] { rysujWybrane(); });
    connect(clbKategorie, &QListWidget::itemSelectionChanged, this, [this] { rysujWybrane(); });
    connect(sbWGore, &QToolButton::clicked, this, [this] { Przesun(true); });
    connect(sbWDol, &QToolButton::clicked, this, [this] { Przesun(false); });
    connect(cbWszystkieFirmy, &QCheckBox::toggled, this, [this](bool tak) { zaznaczWszystkieFirmy(tak); });
    // The location group and its levels check each other.
    connect(clbListaPol, &QListWidget::itemChanged, this, [this](QListWidgetItem* p) {
        const int i = clbListaPol->row(p);
        if (obslugaZaznaczen_ || i < 0 || katalog_.Wymiary[size_t(i)].Typ != TWpisKatalogu::Lokalizacja)
            return;
        obslugaZaznaczen_ = true;
        CheckItemsOnList(clbLokalizacja, p->checkState() == Qt::Checked);
        obslugaZaznaczen_ = false;
    });
    connect(clbLokalizacja, &QListWidget::itemChanged, this, [this](QListWidgetItem* p) {
        if (obslugaZaznaczen_ || p->checkState() != Qt::Checked)
            return;
        obslugaZaznaczen_ = true;
        for (int i = 0; i < clbListaPol->count(); ++i)
            if (katalog_.Wymiary[size_t(i)].Typ == TWpisKatalogu::Lokalizacja)
                clbListaPol->item(i)->setCheckState(Qt::Checked);
        obslugaZaznaczen_ = false;
    });

    ZbudujKatalogPol();
    clbPolaAnalizy->setEnabled(JakaEwidencja == 0);
    PlatformaSerwera = DataM->PlatformaSerweraSQL();
    cbZaufanePolaczenie->setVisible(PlatformaSerwera.contains(QStringLiteral("NT")));
}

void TFEwidencjaOLAP::ZbudujKatalogPol()
{
    obslugaZaznaczen_ = true;
    clbListaPol->clear();
    clbLokalizacja->clear();
    clbPolaAnalizy->clear();
    clbKategorie->clear();
    clbFirmy->clear();
    lbDataZapisu->clear();
    HintLabel->clear();
    kategorie_.clear();
    const bool jednaFirma = IDFirmy != 0;
    clbKategorie->setVisible(jednaFirma);
    cbWszystkieFirmy->setVisible(!jednaFirma);
    clbFirmy->setVisible(!jednaFirma);
    if (jednaFirma) {
        gbKategorie->setTitle(QStringLiteral("Kategorie do analizy"));
        lbKategorie->setText(QStringLiteral("Zaznacz kategorie do analizy"));
        kategorie_ = reports_olap::KategorieFirmy(DataM->EditConnection.Physical(), IDFirmy);
        for (const auto& k : kategorie_) {
            QListWidgetItem* p = pozycja(clbKategorie, k.Podpis, k.Wielokrotne == 0);
            if (k.Wielokrotne > 0)
                p->setForeground(Qt::red);
        }
        WarunekFirm = QStringLiteral(" and Z.ID_FIRMY in ( ") + QString::number(IDFirmy) + QStringLiteral(" )");
    } else {
        gbKategorie->setTitle(QStringLiteral("Firmy do analizy"));
        lbKategorie->setText(QStringLiteral("Zaznacz firmy do analizy"));
        for (const auto& f : reports_olap::FirmyPrzedmiotu(DataM->EditConnection.Physical(), JakaEwidencja))
            pozycja(clbFirmy, f.Nazwa)->setData(Qt::UserRole, f.Id);
    }
    katalog_ = reports_olap::KatalogPol(JakaEwidencja, NazwaWidoku, !jednaFirma);
    for (const auto& w : katalog_.Wymiary) {
        QListWidgetItem* p = pozycja(clbListaPol, w.Podpis);
        p->setSizeHint(QSize(0, 20));
        if (w.CzyCzas() || w.Typ == TWpisKatalogu::Lokalizacja)
            p->setForeground(Granat);
        if (w.Typ == TWpisKatalogu::Lokalizacja)
            for (const auto& poziom : w.Pola)
                pozycja(clbLokalizacja, poziom->Opis);
    }
    for (const auto& m : katalog_.Miary)
        pozycja(clbPolaAnalizy, m->Opis);
    lbDataZapisu->addItems({QStringLiteral("Rok"), QStringLiteral("Kwartał"), QStringLiteral("Miesiąc")});
    obslugaZaznaczen_ = false;
    clbListaPol->setCurrentRow(0);
    WybierzPole();
}

void TFEwidencjaOLAP::WybierzPole()
{
    const int i = clbListaPol->currentRow();
    const TWpisKatalogu* w = i >= 0 && size_t(i) < katalog_.Wymiary.size() ? &katalog_.Wymiary[size_t(i)] : nullptr;
    const bool czas = w && w->CzyCzas();
    const bool lokalizacja = w && w->Typ == TWpisKatalogu::Lokalizacja;
    lbDataZapisu->setVisible(czas);
    sbWGore->setVisible(czas);
    sbWDol->setVisible(czas);
    clbLokalizacja->setVisible(lokalizacja);
    lbKolejnosc->setVisible(czas || lokalizacja);
    lbKolejnosc->setText(czas ? QStringLiteral("Ustal kolejność") : QStringLiteral("Wybierz poziomy"));
    HintLabel->setText(w ? w->Podpowiedz : QString());
}

void TFEwidencjaOLAP::Przesun(bool wGore)
{
    if (lbDataZapisu->currentRow() < 0)
        lbDataZapisu->setCurrentRow(wGore ? lbDataZapisu->count() - 1 : 0);
    PrzesunPozycjeListy(lbDataZapisu, wGore);
}

void TFEwidencjaOLAP::zaznaczWszystkieFirmy(bool tak)
{
    if (tak)
        CheckItemsOnList(clbFirmy, true);
    clbFirmy->setEnabled(!tak);
}

// A category marked twice within a level is underlined while selected.
void TFEwidencjaOLAP::rysujWybrane()
{
    for (int i = 0; i < clbKategorie->count(); ++i) {
        QListWidgetItem* p = clbKategorie->item(i);
        QFont f = p->font();
        f.setUnderline(kategorie_.value(i).Wielokrotne > 0 && p->isSelected());
        p->setFont(f);
    }
}

bool TFEwidencjaOLAP::SprawdzWybor()
{
    if (!zaznaczenia(clbListaPol).contains(true)) {
        blad(QStringLiteral("Nie wybrano żadnego pola do analizy"));
        return false;
    }
    if (IDFirmy == 0 && !zaznaczenia(clbFirmy).contains(true)) {
        blad(QStringLiteral("Nie wybrano żadnej firmy do analizy"));
        return false;
    }
    if (!zaznaczenia(clbPolaAnalizy).contains(true)) {
        blad(QStringLiteral("Nie wybrano żadnego pola do podsumowania"));
        return false;
    }
    return true;
}

// The spreadsheet's OLAP security lives in a registry this system does not
// have: nothing is written, and the analysis may start.
bool TFEwidencjaOLAP::UstawBezpieczenstwoOLAP()
{
    return true;
}

TWyborOLAP TFEwidencjaOLAP::wybor() const
{
    TWyborOLAP w;
    w.Wymiary = zaznaczenia(clbListaPol);
    w.Poziomy = zaznaczenia(clbLokalizacja);
    w.Miary = zaznaczenia(clbPolaAnalizy);
    w.KolejnoscOkresow.clear();
    for (int i = 0; i < lbDataZapisu->count(); ++i)
        w.KolejnoscOkresow << lbDataZapisu->item(i)->text();
    for (int i = 0; i < clbKategorie->count(); ++i)
        if (zaznaczona(clbKategorie, i))
            w.Kategorie << kategorie_.value(i);
    return w;
}

void TFEwidencjaOLAP::BOKClick()
{
    if (!SprawdzWybor())
        throw EMessOut(QString());
    TWaitCursor kursor;
    if (cbUruchamiajAnalize->isChecked())
        cbUruchamiajAnalize->setChecked(UstawBezpieczenstwoOLAP());
    BOK->setEnabled(false);
    const bool jednaFirma = IDFirmy != 0;
    const TWyborOLAP w = wybor();
    if (jednaFirma) {
        QList<int> ids;
        for (const auto& k : w.Kategorie)
            ids << k.Id;
        if (reports_olap::IloscWielokrotnychZaznaczen(DataM->EditConnection.Physical(), ids) > 0)
            PokazKomunikat(QStringLiteral("Dane do analizy zawierają zapisy przypisane do kilku kategorii w obrębie "
                                          "jednego poziomu klasyfikacji,\nwobec czego wartości kwot oraz ilości "
                                          "dokumentów w analizie OLAP mogą być trudne do poprawnej interpretacji"),
                           QStringLiteral("Ostrzeżenie"), MB_ICONWARNING);
    } else if (cbWszystkieFirmy->isChecked()) {
        WarunekFirm.clear();
    } else {
        QList<int> firmy;
        for (int i = 0; i < clbFirmy->count(); ++i)
            if (zaznaczona(clbFirmy, i))
                firmy << clbFirmy->item(i)->data(Qt::UserRole).toInt();
        WarunekFirm = reports_olap::WarunekFirm(firmy);
    }
    reports_olap::TPolaczenieOLAP p;
    p.WarunekFirm = WarunekFirm;
    p.BazaDanych = DataM->DatabaseName;
    p.Serwer = DataM->ServerName;
    p.Login = QSettings().value(QStringLiteral("OLAP/LoginOLAP"), DataM->LoginName).toString();
    p.Zaufane = cbZaufanePolaczenie->isChecked();
    const auto budowa = reports_olap::ZbudujKostke(katalog_, w, NazwaWidoku, p, jednaFirma);

    bool pusty = true;
    try {
        pusty = DataM->EditConnection.Physical().exec(reports_olap::ZapytanieProbneSilnika(budowa->Kostka), {}, 60).eof();
    } catch (const qx::db::DbError& e) {
        BOK->setEnabled(true);
        throw EMessOut(nullptr, nullptr, e.message(), QStringLiteral("Błąd"), MB_ICONERROR);
    }
    if (pusty) {
        QString pytanie = QStringLiteral("Dla istniejących obecnie wpisów nie można przeprowadzić analizy gdyż zbiór "
                                         "analizowanych danych jest pusty.\nZapisać mimo to ?");
        if (cbUruchamiajAnalize->isChecked())
            pytanie += QStringLiteral(" (MS Excel nie zostanie uruchomiony) ");
        if (PokazKomunikat(pytanie, QStringLiteral("Uwaga"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    const QString plik =
        zapytajOPlik(this, reports_olap::ProponowanaNazwaPliku(JakaEwidencja, jednaFirma, NazwaFirmy));
    if (!plik.isEmpty()) {
        if (!budowa->Kostka.ZapiszDoPliku(plik))
            blad(QStringLiteral("Nie można zapisać pliku ") + plik);
        else if (!pusty && cbUruchamiajAnalize->isChecked() && OtworzPlik(plik) != PlikOtwarty) {
            PokazKomunikat(QStringLiteral("Brak jest aplikacji skojarzonej z plikiem o rozszerzeniu \"oqy\".\nPlik "
                                          "został zapisany,ale analiza OLAP nie zostanie uruchomiona."),
                           QStringLiteral("Uwaga!"), MB_ICONWARNING);
            cbUruchamiajAnalize->setChecked(false);
        }
    }
    zapisz();
}

void TFEwidencjaOLAP::zapisz()
{
    OpcjeDrukowania.OtworzOLAP = cbUruchamiajAnalize->isChecked();
}

void TFEwidencjaOLAP::done(int r)
{
    try {
        UserIni.WriteBool(Inne, QStringLiteral("OLAPOtworz"), cbUruchamiajAnalize->isChecked());
        UserIni.WriteBool(Inne, QStringLiteral("TrustedConn"), cbZaufanePolaczenie->isChecked());
    } catch (...) {
        // The two choices are a convenience; the next close tries again.
    }
    TFFormatka::done(r);
}

} // namespace qx::reports_olap_ui
