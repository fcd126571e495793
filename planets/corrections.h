// The slow and the fast planetary corrections.
#pragma once

#include <cstdint>

#include "arith/lists.h"

enum class Planet { mars, jupiter, saturn, mercury, venus };

// Slow correction of mean position `mean` with `planet`'s six-step set and
// fifth-place radix r; writes five places of dest (its sixth stays 0).
void calc_dal_dag(List6& dest, const List6& mean, Planet planet, int32_t r);
// Fast correction of base B with anomaly source S for `planet`; writes all
// six places of dest (fifth radix the planet's own, sixth radix 13).
void calc_myur_dag(Planet planet, const List6& base, const List6& source, List6& dest);
