{-# LANGUAGE ScopedTypeVariables #-}
{-# OPTIONS_GHC -Wall
  -fno-warn-orphans #-}
-- | Module header comment
module Data.Queue
  ( Queue
  , empty, push, pop
  ) where

import qualified Data.List as L
import Prelude hiding (lookup)

{- A block comment {- with a nested one -} and
   a "string" and -- a dash comment inside, closed here -} x = 1

data Queue a = Queue [a] [a] deriving (Show, Eq)

newtype Wrap = Wrap { unWrap :: Int }

class Container f where
  cempty :: f a

instance Container Queue where
  cempty = Queue [] []

empty :: Queue a
empty = Queue [] []   -- trailing comment

push :: a -> Queue a -> Queue a
push x (Queue f b) = Queue f (x : b)

pop :: forall a. Queue a -> Maybe (a, Queue a)
pop (Queue [] []) = Nothing
pop (Queue [] b) = pop (Queue (reverse b) [])
pop (Queue (x:f) b) = Just (x, Queue f b)

-- Operators made of dashes are no comments:
(-->) :: Bool -> Bool -> Bool
a --> b = not a || b
(|--) = (-)
x = 1 --- three dashes start a comment
y = 2 --| but this is an operator

primes = let x' = 1; x'' = x' + 1 in foldl' (+) x'' [x']
chars = ['a', '\n', '\'', '\x41', '"', '\\']
strs = "tab\there \"quoted\" \\ -- not a comment {- nor this"
gap = "first line\
      \second line"
open = "unterminated
nums = [0, 42, 0xFF, 0X1a, 0o17, 3.14, 1.5e-3, 2E10, 6.02e+23]
main = do { print (L.sort [3, 1, 2]); if x > 0 then return () else case y of _ -> pure () }
{- unterminated block comment
   {- nested -}
   still open at the end
