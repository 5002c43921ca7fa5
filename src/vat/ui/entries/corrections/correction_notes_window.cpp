// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/entries/correction_notes_window.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "framework/parameter_list.h"
#include "vat/entries/corrections.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qx::vat_ui {

namespace {

const QString kIdDokumentu = QStringLiteral("IDDokumentu");
const QString kAdres = QStringLiteral("AdresKontrahenta");
const QString kNip = QStringLiteral("NIPKontrahenta");
const QString kKontrahent = QStringLiteral("Kontrahent");
const QString kNumer = QStringLiteral("NumerFaktury");
const QString kData = QStringLiteral("DataFaktury");

// The notes of one entry with the invoice and contractor they correct.
class TFListaNotKorygujacych : public QDialog {
public:
    explicit TFListaNotKorygujacych(QWidget* wlasciciel) : QDialog(wlasciciel)
    {
        setObjectName(QStringLiteral("FListaNotKorygujacych"));
        setWindowTitle(QStringLiteral("Noty korygujące"));
        ++LicznikFormatek;
        const int kontekst = LicznikFormatek;
        p_.IdDokumentu = TListaParametrow::Pobierz(kIdDokumentu, kontekst).toInt();
        p_.AdresKontrahenta = TListaParametrow::Pobierz(kAdres, kontekst).toString();
        p_.NIPKontrahenta = TListaParametrow::Pobierz(kNip, kontekst).toString();
        p_.Kontrahent = TListaParametrow::Pobierz(kKontrahent, kontekst).toString();
        p_.NumerFaktury = TListaParametrow::Pobierz(kNumer, kontekst).toString();
        p_.DataFaktury = TListaParametrow::Pobierz(kData, kontekst).toDate();
        TListaParametrow::UsunKontekst(kontekst);

        auto* uklad = new QVBoxLayout(this);
        auto* naglowek = new QFormLayout;
        const auto etykieta = [&](const QString& nazwa, const QString& opis, const QString& tekst) {
            auto* l = new QLabel(tekst, this);
            l->setObjectName(nazwa);
            naglowek->addRow(opis, l);
        };
        etykieta(QStringLiteral("LNumerFaktury"), QStringLiteral("Faktura:"), p_.NumerFaktury);
        etykieta(QStringLiteral("LDataFaktury"), QStringLiteral("Data:"), FormatujDate(p_.DataFaktury));
        etykieta(QStringLiteral("LKontrahent"), QStringLiteral("Kontrahent:"), p_.Kontrahent);
        etykieta(QStringLiteral("LNIPKontrahenta"), QStringLiteral("NIP:"), p_.NIPKontrahenta);
        etykieta(QStringLiteral("LAdresKontrahenta"), QStringLiteral("Adres:"), p_.AdresKontrahenta);
        uklad->addLayout(naglowek);

        Lista = new QTableWidget(0, 2, this);
        Lista->setObjectName(QStringLiteral("dbListaNot"));
        Lista->setHorizontalHeaderLabels({QStringLiteral("Numer noty"), QStringLiteral("Data wystawienia")});
        Lista->horizontalHeader()->setStretchLastSection(true);
        Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
        uklad->addWidget(Lista);

        auto* przyciski = new QDialogButtonBox(this);
        QPushButton* zamknij = przyciski->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole);
        zamknij->setObjectName(QStringLiteral("BZamknij"));
        connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
        uklad->addWidget(przyciski);
        resize(460, 320);
        Wczytaj();
    }

    QTableWidget* Lista = nullptr;

private:
    void Wczytaj()
    {
        const QList<vat::NotaKorygujaca> noty =
            vat::NotyKorygujaceZapisu(DataM->EditConnection.Physical(), p_.IdDokumentu);
        Lista->setRowCount(int(noty.size()));
        for (int i = 0; i < noty.size(); ++i) {
            Lista->setItem(i, 0, new QTableWidgetItem(noty.at(i).Numer));
            Lista->setItem(i, 1, new QTableWidgetItem(FormatujDate(noty.at(i).DataWystawienia)));
        }
    }

    vat::ParametryNotKorygujacych p_;
};

} // namespace

void DodajParametryNotKorygujacych(const vat::ParametryNotKorygujacych& p)
{
    TListaParametrow::Dodaj(kIdDokumentu, p.IdDokumentu);
    TListaParametrow::Dodaj(kAdres, p.AdresKontrahenta);
    TListaParametrow::Dodaj(kNip, p.NIPKontrahenta);
    TListaParametrow::Dodaj(kKontrahent, p.Kontrahent);
    TListaParametrow::Dodaj(kNumer, p.NumerFaktury);
    TListaParametrow::Dodaj(kData, p.DataFaktury);
}

void PokazListeNotKorygujacych(QWidget* wlasciciel)
{
    TFListaNotKorygujacych okno(wlasciciel);
    okno.exec();
}

} // namespace qx::vat_ui
