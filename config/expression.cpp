/*
 * Evaluates arithmetic statements in three steps: a tokenizer that is told whether an operand or
 * an operator is due, a conversion to reverse Polish order with an operator stack, and a run over
 * that queue with a value stack. A wrong statement shows as an empty optional, not as an
 * exception. Variables and the last result live in the object, so later statements and calls build
 * on earlier ones.
 */
#include "config/expression.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "config/named_child.h"
#include "config/numbers.h"
#include "core/text.h"

namespace ko {
namespace {

using variable = expression::variable;

constexpr std::size_t max_tokens = 16;
constexpr std::size_t max_name_length = 63;
constexpr std::string_view name_delimiters = "(),=!#%^&*-+/ ";

enum class token_kind { operand, binary, unary, assignment, comma, opening, closing };

struct expr_token {
    token_kind kind;
    char symbol = 0;
    double value = 0;
    variable* target = nullptr;  // the one that an operand names, or an assignment writes
};

using token_list = std::vector<expr_token>;

// A full list drops the token without an error. The queue and the operator stack are limited
// separately.
void push(token_list& tokens, const expr_token& token) {
    if (tokens.size() < max_tokens) tokens.push_back(token);
}

template <class T>
T pop(std::vector<T>& stack) {
    const T top = stack.back();
    stack.pop_back();
    return top;
}

int precedence(char symbol) {
    constexpr std::string_view loosest_first[] = {"=", "&", "", "+-", "%*/", "^"};
    int level = 1;
    for (const std::string_view symbols : loosest_first) {
        if (symbols.find(symbol) != std::string_view::npos) return level;
        ++level;
    }
    return 0;
}

bool starts_number(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Counts from 1, as the caller has checked the first character. A sign belongs to the number only
// right after an exponent letter: `1e-3` is one token, while `2-1` stops after the 2.
std::size_t number_length(std::string_view text) {
    const auto is_exponent = [](char c) { return c == 'e' || c == 'E'; };
    std::size_t length = 1;
    for (; length < text.size(); ++length) {
        const char c = text[length];
        const bool is_exponent_sign = (c == '+' || c == '-') && is_exponent(text[length - 1]);
        if (!starts_number(c) && !is_exponent(c) && !is_exponent_sign) break;
    }
    return length;
}

// Position decides between unary and binary: in `3--2` the first minus is binary and the second
// unary. A `=` where an operand is due passes as unary here and fails in apply_operator().
std::optional<token_kind> symbol_kind(char symbol, bool wants_operand) {
    if (symbol == '(') return token_kind::opening;
    if (symbol == ')') return token_kind::closing;
    if (symbol == ',') return token_kind::comma;
    if (symbol == '=') return wants_operand ? token_kind::unary : token_kind::assignment;
    if (wants_operand && (symbol == '+' || symbol == '-')) return token_kind::unary;
    if (precedence(symbol) > 0) return token_kind::binary;
    return std::nullopt;
}

variable& add_variable(list<variable>& variables, std::string_view name) {
    return variables.append(variable{std::string(name)});
}

// An unknown name becomes a variable of value 0, even if the statement then fails. The value is
// copied now, before the statement assigns anything. The pointer requires that appending leaves
// earlier variables in place.
expr_token lookup_name(list<variable>& variables, std::string_view name) {
    name = name.substr(0, max_name_length);
    variable* named = find_named_child(variables, name);
    if (!named) named = &add_variable(variables, name);
    return {.kind = token_kind::operand, .value = named->value, .target = named};
}

// Consumes one token. Nothing, which ends the statement, at the end of the text or at a "!" or "#".
std::optional<expr_token> tokenize(std::string_view& rest, bool wants_operand, list<variable>& variables) {
    const auto take = [&rest](std::size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    };
    take(rest.find_first_not_of(' '));
    if (rest.empty()) return std::nullopt;
    if (starts_number(rest.front())) {
        return expr_token{.kind = token_kind::operand, .value = leading_decimal(take(number_length(rest)))};
    }
    if (const std::size_t length = rest.find_first_of(name_delimiters)) return lookup_name(variables, take(length));

    const char symbol = take(1).front();
    const std::optional<token_kind> kind = symbol_kind(symbol, wants_operand);
    if (!kind) return std::nullopt;
    return expr_token{*kind, symbol};
}

// The shunting yard. Nothing when the syntax is wrong.
std::optional<token_list> to_rpn(std::string_view statement, list<variable>& variables) {
    token_list queue;
    token_list stack;
    const auto unstack_down_to = [&](int level) {
        // Equal levels leave the stack too, so operators group from the left: `2^3^2` is 8^2 = 64.
        // Unary ones leave whatever the level, so `-2^2` is 4.
        while (!stack.empty() && stack.back().kind != token_kind::opening &&
               (stack.back().kind == token_kind::unary || precedence(stack.back().symbol) >= level)) {
            push(queue, pop(stack));
        }
    };

    bool wants_operand = true;
    while (std::optional<expr_token> token = tokenize(statement, wants_operand, variables)) {
        const token_kind kind = token->kind;
        const bool starts_operand =
            kind == token_kind::operand || kind == token_kind::unary || kind == token_kind::opening;
        // Operands and operators must alternate, which refuses `1 2`, `1+*2` and `()`.
        if (starts_operand != wants_operand || kind == token_kind::comma) return std::nullopt;
        wants_operand = kind != token_kind::operand && kind != token_kind::closing;

        if (starts_operand) {
            push(kind == token_kind::operand ? queue : stack, *token);
        } else if (kind == token_kind::closing) {
            unstack_down_to(0);
            if (stack.empty()) return std::nullopt;
            stack.pop_back();
        } else {
            unstack_down_to(precedence(token->symbol));
            // The name on the left leaves the queue, so it is not evaluated: `a = 2 + 3` becomes
            // 2, 3, +, = with the last pointing at `a`. In `2 = 3` the target is null and the
            // statement just gives 3.
            if (kind == token_kind::assignment) token->target = pop(queue).target;
            push(stack, *token);
        }
    }
    unstack_down_to(0);
    // Unstacking stops at an opening parenthesis, so an unclosed one is still there.
    // `wants_operand` catches `1+` and the empty statement.
    if (wants_operand || !stack.empty()) return std::nullopt;
    return queue;
}

std::optional<double> apply_operator(const expr_token& token, double a) {
    if (token.kind == token_kind::assignment) {
        // Takes effect at once: after `(a=2)/0` the statement has failed, but `a` stays 2.
        if (token.target) token.target->value = a;
        return a;
    }
    if (token.symbol == '=') return std::nullopt;
    return token.symbol == '-' ? -a : a;
}

std::optional<double> apply_operator(const expr_token& token, double a, double b) {
    switch (token.symbol) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '&': return a < b ? a : b;
        case '^': {
            // A negative base with a fractional exponent has no real result, so `(-8)^0.5` fails,
            // while `(-2)^3` gives -8.
            const bool whole = b == std::trunc(b) && b >= INT_MIN && b <= INT_MAX;
            if ((a == 0 && b < 0) || (a < 0 && !whole)) return std::nullopt;
            return std::pow(a, b);
        }
        default:
            if (b == 0) return std::nullopt;
            // The remainder keeps the sign of `a`: -7 % 3 is -7 - 3 * -2 = -1.
            return token.symbol == '/' ? a / b : a - b * std::trunc(a / b);
    }
}

std::optional<double> evaluate_rpn(const token_list& queue) {
    std::vector<double> values;
    for (const expr_token& token : queue) {
        std::optional<double> value;
        if (token.kind == token_kind::operand) {
            value = token.value;
        } else if (token.kind != token_kind::binary) {
            if (!values.empty()) value = apply_operator(token, pop(values));
        } else if (values.size() >= 2) {
            // The right operand was pushed last, so it comes off first.
            const double b = pop(values);
            value = apply_operator(token, pop(values), b);
        }
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    if (values.size() != 1) return std::nullopt;
    return values.front();
}

}  // namespace

float expression::evaluate(std::string_view text) {
    for (const string_ref statement : string_splitter(text, ";")) {
        if (const auto queue = to_rpn(statement.view(), variables_)) result_ = evaluate_rpn(*queue).value_or(result_);
    }
    return static_cast<float>(result_);
}

}  // namespace ko
