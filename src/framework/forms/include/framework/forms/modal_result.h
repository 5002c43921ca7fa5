// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The modal results a form closes with, by their Windows numbers.
namespace qx {

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;   // next record
inline constexpr int mrNo = 7;    // previous record

// Modes of an edit form (TFFormatka::Tryb).
inline constexpr int TrybDodawania = 1;
inline constexpr int TrybEdycji = 2;

} // namespace qx
