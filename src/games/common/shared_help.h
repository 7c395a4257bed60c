// The rules texts that several games have word for word.
#pragma once

#include "engine/help_text.h"

namespace baize::games {

// Two-pack Klondike with one pass through the stock, where a space takes any card.
inline constexpr std::array TWO_PACK_ONE_PASS_HELP{
    help_objective,         help_obj_all_to_foundations, help_obj_2pack,         help_rules,      help_fnd_ace_to_king,
    help_ws_alt_color_desc, help_ws_multi_move,          help_gen_empty_any_seq, help_stk_turn_1, help_stk_redeal_none};

// Two-pack Klondike with one redeal, where a space takes a King.
inline constexpr std::array TWO_PACK_ONE_REDEAL_HELP{
    help_objective,       help_obj_all_to_foundations, help_obj_2pack,     help_rules,
    help_fnd_ace_to_king, help_ws_alt_color_desc,      help_ws_multi_move, help_gen_empty_king_seq,
    help_stk_turn_1,      help_stk_redeal_once};

// Two-pack Klondike whose stock deals to every pile, where a space takes any card.
inline constexpr std::array TWO_PACK_DEALING_HELP{
    help_objective,         help_obj_all_to_foundations, help_obj_2pack,         help_rules,      help_fnd_ace_to_king,
    help_ws_alt_color_desc, help_ws_multi_move,          help_gen_empty_any_seq, help_stk_deal_ws};

// Spider with two full packs, and with one.
inline constexpr std::array TWO_PACK_SPIDER_HELP{
    help_objective,          help_obj_remove_all,    help_obj_2pack, help_rules,      help_ws_any_desc,
    help_ws_multi_move_suit, help_gen_empty_any_seq, help_ws_spider, help_stk_deal_ws};
inline constexpr std::array ONE_PACK_SPIDER_HELP{help_objective,   help_obj_remove_all,     help_rules,
                                                 help_ws_any_desc, help_ws_multi_move_suit, help_gen_empty_any_seq,
                                                 help_ws_spider,   help_stk_deal_ws};

// Forty Thieves, on whatever board.
inline constexpr std::array FORTY_THIEVES_HELP{
    help_objective,    help_obj_all_to_foundations, help_obj_2pack,          help_rules,      help_fnd_ace_to_king,
    help_ws_suit_desc, help_ws_single_move,         help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

// One open pack built singly in any suit, where a space stays empty...
inline constexpr std::array BAKERS_DOZEN_HELP{
    help_objective,   help_obj_all_to_foundations, help_rules,         help_fnd_ace_to_king,
    help_ws_any_desc, help_ws_single_move,         help_gen_empty_none};
// ...or takes any card.
inline constexpr std::array CASTLE_HELP{
    help_objective,      help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_any_desc,
    help_ws_single_move, help_gen_empty_any_card};

// One open pack built singly in alternating colours, where a space takes any card.
inline constexpr std::array SOMERSET_HELP{help_objective,         help_obj_all_to_foundations, help_rules,
                                          help_fnd_ace_to_king,   help_ws_alt_color_desc,      help_ws_single_move,
                                          help_gen_empty_any_card};

// FreeCell built in suit.
inline constexpr std::array SUIT_FREECELL_HELP{
    help_objective,      help_obj_all_to_foundations, help_rules,        help_fnd_ace_to_king, help_ws_suit_desc,
    help_ws_single_move, help_gen_empty_any_card,     help_cell_any_one, help_cell_shortcut,   help_cell_shortcut_2};

// A layout played onto a waste, a rank up or down each time.
inline constexpr std::array GOLF_HELP{help_objective,   help_obj_all_to_stock, help_rules,          help_stk_turn_1,
                                      help_stk_any_adj, help_gen_wrap_value,   help_stk_redeal_none};

// Open piles that are cleared in pairs that total fourteen.
inline constexpr std::array FOURTEENS_HELP{help_objective, help_obj_remove_all, help_rules, help_mch_pair_14,
                                           help_gen_jqk_11_to_13};

// Pairs of one rank, from columns that hold no rank twice.
inline constexpr std::array NESTOR_HELP{help_objective, help_obj_remove_all, help_rules, help_mch_pair_same,
                                        help_mch_nestor};

}  // namespace baize::games
