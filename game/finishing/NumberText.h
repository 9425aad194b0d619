#pragma once
// How the settlement writes its money figures: single-precision numbers to at most 7 significant
// digits, the decimal point always '.'.
#include <string>

namespace Kilnvale {

class NumberText {
public:
    // The general format of a float: trailing zeros and a bare point dropped; exponent form
    // (1E+07, 1.5E-05) only for magnitudes of 1e7 and above or below 1e-4. 1.2f -> "1.2".
    static std::string General(float value);
    // The value rounded to 7 significant digits (half to even), written out in plain decimal,
    // never with an exponent, trailing zeros dropped. 3.5f - 1.2f -> "2.3".
    static std::string Plain(float value);
    // The revenue as the settlement shows it: price - cost in single precision, written Plain.
    static std::string Revenue(float cost, float price) { return Plain(price - cost); }
    // The revenue a person works out from the cost and price as they are shown: the decimal
    // difference of the two written numbers, in the same plain form. 0.9, 1.2 -> "-0.3".
    static std::string WrittenRevenue(float cost, float price);
    // The value rounded to 7 significant digits and multiplied by 10^shift exactly (in decimal,
    // so 1.2f in ten thousands is 12000, not 11999.9995), written with a comma between thousands:
    // Grouped(1.2f, 4) -> "12,000", Grouped(-2.5f, 4) -> "-25,000".
    static std::string Grouped(float value, int shift);

private:
    // The value rounded to 7 significant digits: sign, the digits without trailing zeros, and
    // the power of ten of the first digit.
    struct Rounded {
        bool negative = false;
        std::string digits;  // "0" for zero
        int exponent = 0;
    };
    static Rounded Round7(float value);
    static std::string Fixed(const Rounded& r);
    static std::string NonFinite(float value);
};

}  // namespace Kilnvale
