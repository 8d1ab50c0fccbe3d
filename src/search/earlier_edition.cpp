/*
 * Keeps the one installed edition in a function-local static, which is built at its first use and
 * starts out null.
 */
#include "search/earlier_edition.h"

namespace search {
namespace {

std::shared_ptr<EarlierEdition>& installed() {
    static std::shared_ptr<EarlierEdition> edition;
    return edition;
}

}  // namespace

EarlierEdition* earlierEdition() {
    return installed().get();
}

void setEarlierEdition(std::shared_ptr<EarlierEdition> edition) {
    installed() = std::move(edition);
}

}  // namespace search
