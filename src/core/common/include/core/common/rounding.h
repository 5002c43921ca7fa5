// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {

// Rounds a money amount held as a double to a multiple of step (0.01 for
// grosze, 1 for whole złoty): the first digit below the step decides, 5-9
// away from zero, 0-4 toward it. Small guards make a value that lies just
// below a boundary only because of its binary form (1.005) count as reaching
// it. Throws std::invalid_argument for a step that is not a positive number.
double Zaokraglij(double value, double step);

} // namespace qx
