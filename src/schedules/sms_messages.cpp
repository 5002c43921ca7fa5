// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/sms_messages.h"
#include "core/common/formatter.h"

namespace qx::schedules {

namespace {

// Composes the text of a liability message and keeps messages by owner and source record. Amounts
// follow one sign rule: negative is due, positive is an overpayment and zero gets no suffix, while
// the figure itself is printed without its sign.
QString kwotaTekstem(Currency k)
{
    QString t = FormatujKwote(k < Currency() ? -k : k) + QStringLiteral("PLN");
    if (k < Currency())
        t += QStringLiteral("(do zaplaty)");
    else if (k > Currency())
        t += QStringLiteral("(nadplata)");
    return t;
}

} // namespace

QString TSMSMessage::NazwaWyswietlana() const
{
    return u'[' + QString::number(ID_Udzialowca) + QStringLiteral("] ") + Tresc;
}

TSMSMessage& TSMSMessages::DodajWiadomosc(int idUdzialowca, const QString& tekst, Currency kwota, int zrodloId,
                                          const QString& zrodloTabela)
{
    TSMSMessage* m = nullptr;
    for (TSMSMessage& w : wiadomosci_)
        if (w.ID_Udzialowca == idUdzialowca && w.Zrodlo_Tabela == zrodloTabela && w.Zrodlo_ID == zrodloId
            && w.Tresc.size() + tekst.size() <= DlugoscTresci) {
            m = &w;
            break;
        }
    if (!m) {
        wiadomosci_.append(TSMSMessage{});
        m = &wiadomosci_.last();
        m->ID_Udzialowca = idUdzialowca;
    }
    m->Tresc = tekst;
    m->Zrodlo_Tabela = zrodloTabela;
    m->Zrodlo_ID = zrodloId;
    m->Kwota = kwota;
    // The reference points into wiadomosci_, so a later call that appends may invalidate it.
    return *m;
}

QString TekstZobowiazaniaSMS(const QString& osoba, const QString& dokument, std::optional<Currency> aktualna,
                             std::optional<Currency> doreczona)
{
    QString t = QStringLiteral("Zobowiazanie: ") + osoba;
    if (!dokument.isEmpty())
        t += QStringLiteral(", dokument ") + dokument;
    if (aktualna) {
        t += QStringLiteral(" na kwote ") + kwotaTekstem(*aktualna);
        // With -120 now and -100 delivered, both amounts are named; equal amounts add nothing. A
        // delivered amount without a current one is ignored.
        if (doreczona && *doreczona != *aktualna)
            t += QStringLiteral(", zmiana kwoty, poprzednio bylo ") + kwotaTekstem(*doreczona);
    }
    return t + u'.';
}

std::optional<Currency> KwotaZTekstu(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // A comma is refused rather than converted: "12,50" gives no amount, while "12.50" goes on to
    // the parser.
    if (t.isEmpty() || t.contains(u','))
        return std::nullopt;
    return Currency::parse(t);
}

} // namespace qx::schedules
