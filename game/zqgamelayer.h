// The lower screen layer: the board of 225 intersections, the stones on it,
// the turns of player and computer, the end of a game, and the drawing of
// background, board, pointer marker and stones.
//
// The computer plays at the level the settings held when the game began:
// classic answers inside the player's click; the strong levels think on a
// thread of their own (Thinker) while the window goes on, and their reply is
// placed by Update, on the window's thread, at the next frame. Whatever ends
// the game or the layer ends a think at once.
//
// While the player is to move, the player may take back a move (also the one
// that lost a game to the computer's five) or offer a draw, which the
// computer judges by the position.
//
// Cells: x is the column 0..14 from the left, y the row 0..14 from the bottom;
// the board index of (x, y) is x + y * ZQ_GRID_NUM. The board array handed to
// the computer holds 0 for its stones, 1 for the player's and 255 for empty
// cells, whatever colours were chosen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/zqboard.h"
#include "ai/zqopponent.h"
#include "ai/zqstrongsearch.h"
#include "gfx/zqbaselayer.h"
#include "gfx/zqsheetlayout.h"
#include "core/zqsingleton.h"
#include "game/zqforbiddenpoints.h"
#include "game/zqgameview.h"
#include "game/zqdrawjudge.h"
#include "game/zqthinker.h"

namespace ZQ {

class ChessObject;
class ChessObjectPool;

class GameLayer : public BaseLayer, public Singleton<GameLayer> {
 public:
  // Pool choices of the placing operations.
  enum { kBlackPool = 0, kWhitePool = 1 };

  GameLayer();
  virtual ~GameLayer();

  // Loads the two pictures and builds the computer opponent; 0 when a picture
  // cannot be loaded (the resource manager has said which).
  virtual int Init() override;
  // Ends a think, then deletes the opponents; 1.
  virtual int Release() override;
  // The player's click at the last pointer position; never consumes it.
  virtual int OnMouseUp(uint16_t button) override;
  virtual void Render() override;
  // A stone shown whose animation is due to show another frame (the decisive
  // stone's flame), or the computer thinking: its sign turns, and its reply
  // must be fetched.
  virtual int IsAnimating() const override;
  virtual void DrawBackground();
  virtual void DrawBoard();
  virtual void DrawHover();
  virtual void DrawStones();
  // The marks on black's forbidden points, while the player is to play them.
  void DrawForbiddenPoints();

  // Where the game tells what the player should see; null shows nothing.
  // The view is not owned.
  void SetView(GameView* view);

  // Clears the board and starts a game under the settings as they stand now.
  int NewGame();
  // The player gives the running game up at once; the stones stay shown.
  int Resign();
  // Leaves the shown game: its stones stay until the next NewGame, undrawn.
  int EndGame();
  int IsPlaying() const { return m_bPlaying; }
  void SetPlaying(int playing) { m_bPlaying = playing; }
  int IsGameOver() const { return m_bGameOver; }
  void SetGameOver(int over) { m_bGameOver = over; }

  // 1 while the player may take a move back: the player is to move in a
  // running game with a stone of theirs on the board, or the computer has
  // just won with its five.
  int CanTakeBack() const;
  // Takes back the player's last stone and the computer's reply to it; a
  // game the computer had won runs again from there. 0 when not allowed.
  int TakeBack();
  // 1 while the player may offer a draw: to move in a running game.
  int CanOfferDraw() const;
  // The player offers a draw; the computer accepts it, which ends the game
  // drawn, or declines it, and the game goes on. 0 when not allowed.
  int OfferDraw();
  // The board index of the stone placed last, or -1 when the board is empty.
  int LastMove() const;

  // The frame's update, on the window's thread: the reply of a think that has
  // ended goes on the board, and may end the game. 1 when a reply was placed.
  int Update();
  // 1 while the computer thinks; the board takes no click meanwhile.
  int IsThinking() const { return m_Thinker.IsThinking(); }
  // 1 once a think has run long enough to be noticed: a quick reply shows
  // no sign, rather than a flash of one.
  int ShowsThinkingSign() const;
  // The sign that the computer thinks: one of its stones beside the pointer
  // at (x, y), ringed by dots that turn. Drawn in the layer units and sprite
  // state of the caller's Render, over everything but the pointer.
  void DrawThinkingSign(float x, float y);

  // The cell under point, in fractions of a cell; 0 when the point is not
  // strictly inside the grid area. pitch, when given, receives the pitch.
  int PointToCell(const float point[2], float cell[2], float* pitch) const;
  // The lower-left corner of the square around the cell's intersection; 1.
  int CellToPos(const int cell[2], float pos[2], float* pitch) const;
  int CellIndex(int x, int y) const;
  int IsOccupied(int index) const;
  int IsOccupied(int x, int y) const;
  // The stone standing on (x, y), or null.
  const ChessObject* GetStone(int x, int y) const;

  // A stone from the chosen pool, set up at (x, y) but not yet on the board.
  int TakeStone(int x, int y, int pool, ChessObject** out);
  // 0 when the cell is taken or no stone can be set up there.
  int PlaceStone(int x, int y, int pool);
  int RecycleStone(ChessObject* o);
  void ClearBoard();
  // Makes the stone on (x, y) play the named animation; 0 when there is none.
  int MarkStone(int x, int y, const std::wstring& name, int loop);

  // The board array of the stones now standing.
  void BuildBoard(std::vector<uint8_t>& out) const;
  // Lets the opponent answer and places its stone.
  OpponentReply ComputerTurn();
  // Places a stone of the side that value denotes (0 the computer, 1 the
  // player) on every empty cell whose byte in board equals value.
  void PlaceReply(const std::vector<uint8_t>& board, int value);

  uint32_t GetChessTexture() const { return m_nTextureChess; }
  // The points the player may not play now: black's forbidden points under
  // renju while the player plays black and it is their turn; otherwise none.
  const std::vector<int>& ForbiddenCells() const { return m_Forbidden.Cells(); }

 protected:
  // The computer opponent; Init makes it after the pictures are loaded.
  void CreateOpponent();
  // Finds the player's forbidden points when the player is to play black
  // under renju, and forgets them otherwise.
  void FindForbiddenPoints();

  ChessObjectPool* m_pWhitePool = nullptr;
  ChessObjectPool* m_pBlackPool = nullptr;
  std::vector<ChessObject*> m_ShowingList;  // the stone on each board index, or null
  uint32_t m_nTextureBkg = 0;
  uint32_t m_nTextureChess = 0;
  Opponent* m_pOpponent = nullptr;  // owned; its engine, generator and evaluation with it
  StrongSearch* m_pStrongSearch = nullptr;  // owned; null until the first strong game
  Thinker m_Thinker;
  int m_nLevel = 0;          // the Level of the running game
  int m_nRule = RuleFreestyle;  // the GameRule of the running game
  int m_nRuleChoice = kRuleFreestyle;  // the same rule as the settings name it (a Rule)
  ForbiddenPoints m_Forbidden;  // the player's, for the turn the player is to play
  int m_LastClick[2] = {0, 0};  // the player's cell of the turn being thought
  std::vector<int> m_MoveOrder;  // board indices of the stones in the order they were placed
  int m_bComputerWon = 0;        // the shown game ended with the computer's five
  DrawJudge m_DrawJudge;
  uint32_t m_nThinkStart = 0;   // TickCount() when the think began
  int m_bPlaying = 0;
  int m_bGameOver = 0;
  GameView* m_pView;  // never null

 private:
  // The lines of the board picture and the grid area around them.
  struct Grid {
    float left, right, bottom, top;  // grid area, half a pitch outside the outer lines
    float pitch;
  };
  Grid ComputeGrid() const;
  // The whole cell under the point; 0 outside the grid area.
  int PointToWholeCell(float x, float y, int cell[2]) const;
  ChessObject*& Entry(size_t index);
  // Takes the stone on the board index back to its pool.
  void RemoveStone(int index);
  // Whether the player has a stone among the moves.
  int HasPlayerMove() const;
  // Tells the view which of take-back and draw offer can be asked for now.
  void TellCommands();
  // After a move, a take-back or an offer: the player's forbidden points and
  // the commands follow the turn as it now stands.
  void SettleTurn();
  ChessObject* const& Entry(size_t index) const;
  // One textured rectangle.
  void DrawPicture(uint32_t texture, const Rect& pos, const Rect& uv);
  // The stones whose animation is (burning) or is not the flame.
  void DrawStonesBurning(bool burning);
  // The mark on the stone placed last.
  void DrawLastMoveMark();
  // A marker picture on the intersection of the board index.
  void DrawMark(int index, const Sheet::Pixels& picture);
  int PlayerPool() const;
  int ComputerPool() const;
  // The board value (0 or 1) of the black stones.
  int BlackStone() const;
  // Ends a think, then deletes the strong search and the classic opponent.
  void DeleteOpponents();
  // Gives both opponents the rule of the game that begins.
  void SetOpponentsRule();

  // The turn after the player's stone at click: classic answers now, a
  // strong level starts thinking unless the stone has ended the game.
  void ClassicTurn(const int click[2]);
  void StrongTurn(const int click[2]);
  // Ends the game that the last turn decided; board is the stones as they
  // stand, reply the computer's last cell and click the player's.
  void EndOfGame(const std::vector<uint8_t>& board, const int reply[2], const int click[2]);
  // Tells the view that the game is over, with text as the message.
  void Decided(const wchar_t* text);
};

}  // namespace ZQ
