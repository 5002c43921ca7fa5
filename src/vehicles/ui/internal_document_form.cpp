// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/internal_document_form.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/session/session_records.h"
#include "framework/browser/record_services.h"
#include "framework/forms/modal_result.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "vehicles/internal_documents.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qx::vehicles_ui {

using qx::db::Params;

TFDowodWewnetrzny::TFDowodWewnetrzny(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FDowodWewnetrzny"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* pola = new QFormLayout;
    ENumer = new QLineEdit(Klient);
    ENumer->setMaxLength(20);
    EData = new QDateEdit(Klient);
    EData->setCalendarPopup(true);
    EData->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    CZrodlo = new QComboBox(Klient);
    CZdarzenie = new QComboBox(Klient);
    EOpis1 = new QLineEdit(Klient);
    EOpis1->setMaxLength(120);
    RIloscCena = new QRadioButton(QStringLiteral("Ilosc x Cena"), Klient);
    ROpisPozycji = new QRadioButton(QStringLiteral("Opis pozycji"), Klient);
    ROpisPozycji->setChecked(true);
    CZaksieguj = new QCheckBox(QStringLiteral("Zaksieguj"), Klient);
    auto* rodzaj = new QHBoxLayout;
    rodzaj->addWidget(RIloscCena);
    rodzaj->addWidget(ROpisPozycji);
    pola->addRow(QStringLiteral("Numer"), ENumer);
    pola->addRow(QStringLiteral("Data"), EData);
    pola->addRow(QStringLiteral("Źródło"), CZrodlo);
    pola->addRow(QStringLiteral("Zdarzenie gospodarcze"), CZdarzenie);
    pola->addRow(QStringLiteral("Opis"), EOpis1);
    pola->addRow(QStringLiteral("Rodzaj pozycji"), rodzaj);
    uklad->addLayout(pola);
    GPozycje = new QTableWidget(0, 2, Klient);
    GPozycje->setHorizontalHeaderLabels({QStringLiteral("Tekst"), QStringLiteral("Kwota")});
    GPozycje->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GPozycje->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uklad->addWidget(GPozycje);
    LKwota = new QLabel(Klient);
    uklad->addWidget(LKwota);
    uklad->addWidget(CZaksieguj);
    // The save writes through the service (PoZapisie), not a statement.
    InsertCommand = QStringLiteral("select 1");
    UpdateCommand = InsertCommand;
}

qx::db::Connection& TFDowodWewnetrzny::polaczenie()
{
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    return DataM->EditConnection.Physical();
}

void TFDowodWewnetrzny::wczytajSlowniki()
{
    auto& c = polaczenie();
    CZrodlo->clear();
    auto z = c.exec(QStringLiteral("SELECT ID, COALESCE(NAZWA, '') FROM RV_ZRODLO_DW WHERE ID_FIRMY = 0 OR ID_FIRMY = ? "
                                   "ORDER BY NAZWA, ID"),
                    Params(QVariantList{AktualnaFirma.Id}));
    for (; !z.eof(); z.next())
        CZrodlo->addItem(z.value(1).toString(), z.value(0).toInt());
    CZdarzenie->clear();
    CZdarzenie->addItem(QString(), 0);
    auto e = c.exec(QStringLiteral("SELECT ID, COALESCE(OPIS, '') FROM RV_ZDARZENIE_GOSPODARCZE ORDER BY OPIS, ID"));
    for (; !e.eof(); e.next())
        CZdarzenie->addItem(e.value(1).toString(), e.value(0).toInt());
}

void TFDowodWewnetrzny::wczytajPozycje()
{
    GPozycje->setRowCount(0);
    auto r = polaczenie().exec(QStringLiteral("SELECT TEKST, KWOTA FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                                              "WHERE ID_DOWODU = ? ORDER BY ID"),
                               Params(QVariantList{id_}));
    kwota_ = {};
    for (; !r.eof(); r.next()) {
        const int w = GPozycje->rowCount();
        GPozycje->insertRow(w);
        const Currency k = Currency::fromRaw(r.value(1).toLongLong());
        GPozycje->setItem(w, 0, new QTableWidgetItem(r.value(0).toString()));
        GPozycje->setItem(w, 1, new QTableWidgetItem(FormatujKwote(k)));
        kwota_ += k;
    }
    LKwota->setText(QStringLiteral("Kwota: ") + FormatujKwote(kwota_));
}

void TFDowodWewnetrzny::PrepareForm(bool flaga)
{
    wczytajSlowniki();
    if (Tryb == TrybDodawania) {
        setWindowTitle(QStringLiteral("Dodawanie dowodu wewnętrznego"));
        id_ = NoweRekordy.IdDowoduWewnetrznego;
        const QDate data = qx::vehicles::DataZParametru24d(
            TListaParametrow::Pobierz(QStringLiteral("Data24dPDOF"), NumerFormatki));
        EData->setDate(data.isValid() ? data : (AktualnyKoniecMiesiaca.isValid() ? AktualnyKoniecMiesiaca
                                                                                 : QDate::currentDate()));
        if (flaga) {
            TKontekstNowegoDW& k = KontekstNowegoDW;
            if (k.IdZrodla > 0)
                CZrodlo->setCurrentIndex(std::max(0, CZrodlo->findData(k.IdZrodla)));
            if (k.IdZdarzenia > 0)
                CZdarzenie->setCurrentIndex(std::max(0, CZdarzenie->findData(k.IdZdarzenia)));
            ROpisPozycji->setChecked(k.OpisPozycji);
            RIloscCena->setChecked(!k.OpisPozycji);
            CZaksieguj->setChecked(k.Zaksieguj);
            EOpis1->setText(k.Opis1);
            qx::vehicles::ZapiszPozycjeZKontekstu(polaczenie(), id_, k);
        }
    } else {
        setWindowTitle(QStringLiteral("Edycja dowodu wewnętrznego"));
        id_ = Rekord ? Rekord->FieldByName(QStringLiteral("ID")).AsInteger() : 0;
        auto r = polaczenie().exec(QStringLiteral("SELECT NUMER, DATA, ID_ZRODLA, ID_ZDARZENIA, OPIS1, RODZAJ "
                                                  "FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"),
                                   Params(QVariantList{id_}));
        if (!r.eof()) {
            ENumer->setText(r.value(0).toString().trimmed());
            EData->setDate(r.value(1).toDate());
            CZrodlo->setCurrentIndex(std::max(0, CZrodlo->findData(r.value(2).toInt())));
            CZdarzenie->setCurrentIndex(std::max(0, CZdarzenie->findData(r.value(3).toInt())));
            EOpis1->setText(r.value(4).toString());
            ROpisPozycji->setChecked(r.value(5).toInt() != 1);
            RIloscCena->setChecked(r.value(5).toInt() == 1);
        }
    }
    UstawIdObiektu(id_);
    wczytajPozycje();
}

void TFDowodWewnetrzny::ApplyChanges(TCommand&)
{
    WykonajPolecenie = false;
}

void TFDowodWewnetrzny::PoZapisie()
{
    qx::vehicles::NaglowekDowodu n;
    n.Id = id_;
    n.Numer = ENumer->text();
    n.Data = EData->date();
    n.IdZrodla = CZrodlo->currentData().toInt();
    n.IdZdarzenia = CZdarzenie->currentData().toInt();
    n.Rodzaj = RIloscCena->isChecked() ? 1 : 2;
    n.Opis1 = EOpis1->text();
    qx::vehicles::ZapiszNaglowekDowodu(polaczenie(), n);
    kwota_ = qx::vehicles::PrzeliczKwoteDowodu(polaczenie(), id_);
    // The posting to the book looks at the document as saved.
    KontekstNowegoDW.IdZrodla = n.IdZrodla;
    KontekstNowegoDW.IdZdarzenia = n.IdZdarzenia;
}

int TFDowodWewnetrzny::PokazModalnie()
{
    const int wynik = exec();
    if (wynik != mrOk && Tryb == TrybDodawania && NoweRekordy.DowodWewnetrznyMoznaAnulowac && id_ > 0) {
        qx::vehicles::UsunDowod(polaczenie(), id_);
        NoweRekordy.DowodWewnetrznyMoznaAnulowac = false;
    }
    return wynik;
}

bool TFDowodWewnetrzny::Ksieguj() const
{
    return CZaksieguj->isChecked();
}

QString TFDowodWewnetrzny::Kolumna() const
{
    const int zdarzenie = CZdarzenie->currentData().toInt();
    if (zdarzenie <= 0 || !DataM)
        return QString();
    auto r = DataM->EditConnection.Physical().exec(
        QStringLiteral("SELECT KOLUMNA FROM RV_ZDARZENIE_GOSPODARCZE WHERE ID = ?"), Params(QVariantList{zdarzenie}));
    if (r.eof() || r.value(0).isNull())
        return QString();
    // The column as the working year's layout shows it (the posting to the
    // book moves it back): the 2007 layout has no 12 and numbers the later
    // columns one lower.
    const int n = r.value(0).toInt();
    if (NowyWzorKPiR(AktualnyRok)) {
        if (n == 12)
            return QStringLiteral("!12!");
        if (n > 12)
            return QString::number(n - 1);
    }
    return QString::number(n);
}

QString TFDowodWewnetrzny::Zdarzenie() const
{
    return CZdarzenie->currentText();
}

QDate TFDowodWewnetrzny::Data() const
{
    return EData->date();
}

QString TFDowodWewnetrzny::Numer() const
{
    return ENumer->text().trimmed();
}

Currency TFDowodWewnetrzny::Kwota() const
{
    return kwota_;
}

} // namespace qx::vehicles_ui
