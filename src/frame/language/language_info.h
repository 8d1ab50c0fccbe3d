#pragma once
// Language descriptors of the four text services: a language is known by its name, which is also
// the name of its resource folder. Each service has its own descriptor type.

#include <string>
#include <utility>

namespace Language {

template <class Self>
struct LanguageInfoBase {
    std::string Name;

    LanguageInfoBase() = default;
    explicit LanguageInfoBase(std::string name) : Name(std::move(name)) {}
    bool Equals(const Self& other) const { return Name == other.Name; }
};

struct sp_LanguageInfo : LanguageInfoBase<sp_LanguageInfo> {
    using LanguageInfoBase::LanguageInfoBase;
    static const sp_LanguageInfo English;
};
inline const sp_LanguageInfo sp_LanguageInfo::English{"English"};

struct LanguageInfo_Sea : LanguageInfoBase<LanguageInfo_Sea> {
    using LanguageInfoBase::LanguageInfoBase;
    static const LanguageInfo_Sea English;
};
inline const LanguageInfo_Sea LanguageInfo_Sea::English{"English"};

struct LanguageInfo : LanguageInfoBase<LanguageInfo> {
    using LanguageInfoBase::LanguageInfoBase;
    static const LanguageInfo English;
};
inline const LanguageInfo LanguageInfo::English{"English"};

// The Cross descriptors; there is no Thai one, so the Cross screens show English for Thai.
struct vx_LanguageInfo : LanguageInfoBase<vx_LanguageInfo> {
    using LanguageInfoBase::LanguageInfoBase;
    static const vx_LanguageInfo English, German, French, Italy, Spain, Holland, Denmark,
        Portuguesa, Polish, Svenska, Hungary, Czech, Norge, Finland, Japanese, Russian;
};
inline const vx_LanguageInfo vx_LanguageInfo::English{"English"};
inline const vx_LanguageInfo vx_LanguageInfo::German{"German"};
inline const vx_LanguageInfo vx_LanguageInfo::French{"French"};
inline const vx_LanguageInfo vx_LanguageInfo::Italy{"Italy"};
inline const vx_LanguageInfo vx_LanguageInfo::Spain{"Spain"};
inline const vx_LanguageInfo vx_LanguageInfo::Holland{"Holland"};
inline const vx_LanguageInfo vx_LanguageInfo::Denmark{"Denmark"};
inline const vx_LanguageInfo vx_LanguageInfo::Portuguesa{"Portuguesa"};
inline const vx_LanguageInfo vx_LanguageInfo::Polish{"Polish"};
inline const vx_LanguageInfo vx_LanguageInfo::Svenska{"Svenska"};
inline const vx_LanguageInfo vx_LanguageInfo::Hungary{"Hungary"};
inline const vx_LanguageInfo vx_LanguageInfo::Czech{"Czech"};
inline const vx_LanguageInfo vx_LanguageInfo::Norge{"Norge"};
inline const vx_LanguageInfo vx_LanguageInfo::Finland{"Finland"};
inline const vx_LanguageInfo vx_LanguageInfo::Japanese{"Japanese"};
inline const vx_LanguageInfo vx_LanguageInfo::Russian{"Russian"};

}  // namespace Language
