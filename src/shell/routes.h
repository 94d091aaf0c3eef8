// The entry of every screen that is opened from outside its own folder.
#pragma once

namespace zelvor {

struct App;
struct BioSheet;

// shell
void MainMenu(App& app);
void MainGame(App& app);                 ///< Every road of the season ends here, at the hub.
void RefreshPlayerDisplay(App& app);     ///< Back to the list that a closing panel came from.
void updateSelection(App& app, int row); ///< A tap on a row of the main list.

// match
void ViewSchedule(App& app);
void FncQuickSimulate(App& app);
void Game(App& app); ///< Starts a run of games, as `RunMode` and `RunTargetIndex` say.
void ShowGamePlan(App& app);
void SwapThisPlayerSubs(App& app); ///< A tap on a row of the game plan.

// development
void ShowPlayerProfile(App& app);
void UpdatePlayerBioDisplay(App& app); ///< Redraws the open profile, after an offer or a release.
enum class ContractPanel { ContractPage, SignOrDrop, RetractOffer };
void ShowContractPanel(App& app, ContractPanel panel); ///< In the open profile; hides the others.

// personnel
/// Adds the `BioPanel`s "ContractPage" and "SignOrDrop" to a player's profile, and wires them.
void AddContractPanels(App& app, BioSheet& profile);
void UpdateContractView(App& app); ///< Weighs the offer to `PID`, and redraws those two panels.
void FncMMBtn2(App& app);          ///< The staff, by overall.
void ViewUnemployedList(App& app);
void ShowCoachProfile(App& app);
void FncFASortBtn1(App& app); ///< The free agents, by overall.
void ViewFreeAgentList(App& app);
void FncFASortBtn2(App& app); ///< The trade desk, until the deadline.
void FncOffSeasonTrades(App& app);
void CheckCPUTrade(App& app); ///< Now and then, a computer team's proposal.

// draft
void FncFASortBtn3(App& app);   ///< This year's draft class, all positions.
void FncFASortBtn4(App& app);   ///< World scouting.
void prepareWorldMap(App& app); ///< Has its map rendered while the current screen is up.
void UpdateViewingRookiesInSeason(App& app);
void DraftScoutingDispRookies(App& app);
void RookieDraft(App& app);
void UpdateDraftListofplayers(App& app);
void ShowRookiesProfile(App& app);
void chooseScoutCountry(App& app, int row);
void UpdateSideBarPresentationProspects(App& app, int prospect);

// season: playoffs and the off-season
void EOYAwards(App& app);
void FncPlayoffTree(App& app);
void EndSeasonResetStats(App& app);
void StartPreSeason(App& app);
void OffSeasonHeader(App& app);
void LoadPreseasonMenu(App& app);
void RetiredPlayers(App& app);
void FreeAgency(App& app);
void FncCurrentTaskFnc(App& app); ///< Opens the current task again; never the draft.

// season: statistics and the club
void ViewStatistics(App& app);
void ViewFinancials(App& app);
void ViewTeam(App& app);

// editor
void CustomizeGame(App& app);
void ShowPlayerProfileCustomize(App& app);
void ShowRookiesProfileCustomize(App& app);

} // namespace zelvor
