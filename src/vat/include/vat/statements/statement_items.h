// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The statement items list (list type 95) without widgets: every invoice of
// the firm's sales-invoice statements with its statement, read from the view
// RV_V_POZYCJE_ZESTAWIENIA, posted and buffered statements alike.
namespace qx::vat {

inline constexpr int TypPozycjiZestawienia = 95;

// The view's columns in the list's order (the grid refers to positions).
const QStringList& KolumnyPozycjiZestawienia();

// "select <the columns> from RV_V_POZYCJE_ZESTAWIENIA".
QString ZrodloPozycjiZestawienia();

// The firm's rows whether the statement is posted or in the buffer (its
// firm id negative); binds :firma.
QString FiltrPozycjiZestawienia();
QVariantMap ParametryPozycjiZestawienia(int idFirmy);

inline const char* const PorzadekPozycjiZestawienia = "data_zapisu";

// The query of "Zestawienie sprzedaży ": the statement entry whose id
// :id binds, for the book list limited to its result.
QString ZapytanieZestawieniaPozycji();

} // namespace qx::vat
