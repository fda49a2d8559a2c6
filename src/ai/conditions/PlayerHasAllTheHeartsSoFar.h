#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/conditions/HeartsAIConditionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"
#include "services/UtilityEnum.h"

// Whether exactly one player has taken penalty cards this hand, and it is the bot (Me) or
// another player (SomeoneElse).
class PlayerHasAllTheHeartsSoFar final : public HeartsAIConditionTask {
public:
    enum class Person : int {
        SomeoneElse = 0,
        Me = 1,
    };

    explicit PlayerHasAllTheHeartsSoFar(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    bool Check() override;

    Person _person;
};

template <>
struct EnumNames<PlayerHasAllTheHeartsSoFar::Person> {
    using Person = PlayerHasAllTheHeartsSoFar::Person;
    static constexpr std::pair<Person, std::string_view> entries[] = {
        {Person::SomeoneElse, "SomeoneElse"},
        {Person::Me, "Me"},
    };
};
