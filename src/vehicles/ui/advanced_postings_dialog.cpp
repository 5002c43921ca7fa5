// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/advanced_postings_dialog.h"
#include "core/common/formatter.h"
#include "core/messages/messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qx::vehicles_ui {

TFKsiegowaniaRozszerzone::TFKsiegowaniaRozszerzone(qx::db::Connection& c, QWidget* owner) : QDialog(owner), c_(c)
{
    setWindowTitle(QStringLiteral("Operacje zaawansowane"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QFormLayout;
    CSamochod = new QComboBox(this);
    CSamochod->setObjectName(QStringLiteral("CSamochod"));
    CRejestr = new QComboBox(this);
    CRejestr->setObjectName(QStringLiteral("CRejestr"));
    EMiesiac = new QDateEdit(this);
    EMiesiac->setObjectName(QStringLiteral("EMiesiac"));
    EMiesiac->setDisplayFormat(QStringLiteral("MM.yyyy"));
    EProcent = new QLineEdit(this);
    EProcent->setObjectName(QStringLiteral("EProcent"));
    ELimit = new QLineEdit(this);
    ELimit->setObjectName(QStringLiteral("ELimit"));
    pola->addRow(QStringLiteral("Samochód"), CSamochod);
    pola->addRow(QStringLiteral("Rejestr VAT"), CRejestr);
    pola->addRow(QStringLiteral("Miesiąc odliczenia VAT"), EMiesiac);
    pola->addRow(QStringLiteral("% VAT do odliczenia"), EProcent);
    pola->addRow(QStringLiteral("Limit kwoty odliczenia VAT"), ELimit);
    uklad->addLayout(pola);

    auto* grupa = new QGroupBox(QStringLiteral("Czy zapis podlega art. 23 ustawy o PIT?"), this);
    gbArt23 = grupa;
    auto* radio = new QVBoxLayout(grupa);
    rbArt23Nie = new QRadioButton(QStringLiteral("Nie - zapis zostanie umieszczony bezpośrednio w księdze"), grupa);
    rbArt23Tak = new QRadioButton(
        QStringLiteral("Tak - kwota zapisu będzie podlegać limitowi określonemu w przepisach"), grupa);
    radio->addWidget(rbArt23Nie);
    radio->addWidget(rbArt23Tak);
    rbArt23Nie->setChecked(true);
    uklad->addWidget(grupa);

    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

void TFKsiegowaniaRozszerzone::UstawKosztySamochodu(const qx::vehicles::UstawieniaKosztowSamochodu& u)
{
    const qx::vehicles::OdpowiedzKosztowSamochodu o = qx::vehicles::DomyslnaOdpowiedz(u);
    CSamochod->clear();
    CSamochod->addItem(QString(), 0);
    for (const auto& s : qx::vehicles::SamochodyFirmy(c_, u.IdFirmy))
        CSamochod->addItem(s.Opis, s.Id);
    CSamochod->setCurrentIndex(qMax(0, CSamochod->findData(o.IdSamochodu)));
    CRejestr->clear();
    CRejestr->addItem(QString(), 0);
    const auto rejestry = qx::vehicles::RejestryKosztowSamochodu(c_, u.IdFirmy, u.RodzajDokumentu, u.Marza);
    for (const auto& r : rejestry)
        CRejestr->addItem(r.Nazwa, r.Id);
    // One register is the only choice.
    const int rejestr = o.IdRejestruVAT != 0 ? o.IdRejestruVAT : (rejestry.size() == 1 ? rejestry.first().Id : 0);
    CRejestr->setCurrentIndex(qMax(0, CRejestr->findData(rejestr)));
    EMiesiac->setDate(o.MiesiacOdliczenia.isValid() ? o.MiesiacOdliczenia : QDate::currentDate());
    EProcent->setText(FormatujKwote(o.Procent, 2));
    ELimit->setText(FormatujKwote(o.Limit, 2));
    // The car-cost page has no limit.
    ELimit->setEnabled(u.Strona != QStringLiteral("2"));
    (o.PodlegaArt23 == 1 ? rbArt23Tak : rbArt23Nie)->setChecked(true);
}

void TFKsiegowaniaRozszerzone::UstawZakupSamochodu(int idFirmy, int idRejestru, const QDate& miesiacOdliczenia,
                                                   bool marza, int rodzajDokumentu)
{
    qx::vehicles::UstawieniaKosztowSamochodu u;
    u.IdFirmy = idFirmy;
    u.IdRejestru = idRejestru;
    u.DataZapisu = miesiacOdliczenia;
    u.Marza = marza;
    u.RodzajDokumentu = rodzajDokumentu;
    UstawKosztySamochodu(u);
    CRejestr->setEnabled(false);
    EMiesiac->setEnabled(false);
    ELimit->setEnabled(false);
    gbArt23->setVisible(false);
}

qx::vehicles::OdpowiedzKosztowSamochodu TFKsiegowaniaRozszerzone::Odpowiedz() const
{
    qx::vehicles::OdpowiedzKosztowSamochodu o;
    o.IdSamochodu = CSamochod->currentData().toInt();
    o.IdRejestruVAT = CRejestr->currentData().toInt();
    const QDate m = EMiesiac->date();
    o.MiesiacOdliczenia = QDate(m.year(), m.month(), 1);
    o.Procent = ParsujKwote(EProcent->text()).value_or(Currency::fromWhole(-1));
    o.Limit = ELimit->isEnabled() ? ParsujKwote(ELimit->text()).value_or(Currency()) : Currency();
    o.PodlegaArt23 = rbArt23Tak->isChecked() ? 1 : 0;
    return o;
}

void TFKsiegowaniaRozszerzone::accept()
{
    const auto odmowa = qx::vehicles::SprawdzKosztySamochodu(Odpowiedz());
    OstatniaOdmowa = odmowa.value_or(QString());
    if (odmowa) {
        PokazKomunikat(*odmowa, QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    QDialog::accept();
}

} // namespace qx::vehicles_ui
