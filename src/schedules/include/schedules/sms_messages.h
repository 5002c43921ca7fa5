// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QList>
#include <QString>
#include <optional>

// The SMS notices' texts and the messages they make, one per owner and
// liability source, as the window sends them.
namespace qx::schedules {

struct TSMSMessage {
    int ID_Udzialowca = 0;
    QString Tresc;
    QString Zrodlo_Tabela;
    int Zrodlo_ID = 0;
    Currency Kwota;
    // "[" owner "] " text.
    QString NazwaWyswietlana() const;
};

class TSMSMessages {
public:
    static constexpr int DlugoscTresci = 1120;
    // A message of the same owner and source whose text still fits takes
    // the new text and amount; otherwise a new message is appended.
    TSMSMessage& DodajWiadomosc(int idUdzialowca, const QString& tekst, Currency kwota, int zrodloId,
                                const QString& zrodloTabela);
    const QList<TSMSMessage>& Wiadomosci() const { return wiadomosci_; }
    int Count() const { return int(wiadomosci_.size()); }

private:
    QList<TSMSMessage> wiadomosci_;
};

// "Zobowiazanie: " name[, ", dokument " document][ " na kwote " amount "PLN"
// and "(do zaplaty)"/"(nadplata)" by the sign, with the previous delivered
// amount when it differs] ".", amounts in the program's number format.
QString TekstZobowiazaniaSMS(const QString& osoba, const QString& dokument, std::optional<Currency> aktualna,
                             std::optional<Currency> doreczona);

// An amount attribute with a dot as the decimal separator; nullopt for an
// empty or malformed text.
std::optional<Currency> KwotaZTekstu(const QString& tekst);

} // namespace qx::schedules
