#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace maischtakt {

// The lines of the kettle profile file as they were last written, each
// "key;numbers" with CR LF in Windows-1252. While a brew runs the profile is
// written once a minute and changes in a few of its numbers: formatting all
// of them again would cost more than the write itself.
class KettleProfileLines {
public:
    // The line of a slot (each line of the file keeps its own, the same for
    // every write), made again only where its key or numbers changed. The
    // numbers have six significant digits and no exponent.
    const std::string& Line(std::size_t slot, std::string_view key, std::initializer_list<double> numbers);

    // A line whose value is text: made every time.
    static std::string TextLine(std::string_view key, std::string_view value);

private:
    struct Kept {
        std::string key;
        std::vector<double> numbers;
        std::string line;
    };

    static std::string Numbers(std::initializer_list<double> values);

    std::vector<Kept> kept_;
};

} // namespace maischtakt
